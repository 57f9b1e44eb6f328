#include "terminal/windows/handle_io.h"

#include <algorithm>
#include <vector>

namespace torvex {

void write_console(HANDLE console, std::string_view utf8) noexcept {
    if (utf8.empty()) return;
    // A frame is at most a few tens of kilobytes; the conversion keeps no state between writes, and
    // each write ends on a whole character.
    const int in_len = static_cast<int>(utf8.size());
    const int wide_len = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in_len, nullptr, 0);
    if (wide_len <= 0) return;
    std::vector<wchar_t> wide(static_cast<std::size_t>(wide_len));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in_len, wide.data(), wide_len);
    const wchar_t* p = wide.data();
    DWORD left = static_cast<DWORD>(wide_len);
    while (left > 0) {
        DWORD done = 0;
        if (!WriteConsoleW(console, p, left, &done, nullptr) || done == 0) return;
        p += done;
        left -= done;
    }
}

void write_all(HANDLE handle, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD done = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &done, nullptr) || done == 0) return;
        bytes.remove_prefix(done);
    }
}

} // namespace torvex
