// Writing to the standard handles: UTF-16 to a console, the bytes to a pipe or a file (handle_io.h).
#include "terminal/windows/handle_io.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace torvex {

bool is_absent(HANDLE handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }

int errno_of(DWORD error) {
    switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED: return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    // A handle not opened for the way it is used, as a descriptor open only the other way.
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_DIRECTORY: return EISDIR;
    default: return EIO;
    }
}

std::wstring utf16_of(std::string_view utf8) {
    // A frame is at most a few tens of kilobytes and always ends on a whole character, so each write
    // converts on its own.
    const int in_len = static_cast<int>(utf8.size());
    if (in_len == 0) return {};
    const int wide_len = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in_len, nullptr, 0);
    if (wide_len <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(wide_len), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in_len, wide.data(), wide_len);
    return wide;
}

std::string utf8_of(std::wstring_view utf16) {
    const int in_len = static_cast<int>(utf16.size());
    if (in_len == 0) return {};
    const int len = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in_len, nullptr, 0, nullptr, nullptr);
    if (len <= 0) return {};
    std::string utf8(static_cast<std::size_t>(len), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in_len, utf8.data(), len, nullptr, nullptr);
    return utf8;
}

IoFailure write_console_utf16(HANDLE console, std::wstring_view text) noexcept {
    while (!text.empty()) {
        DWORD done = 0;
        if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) ||
            done == 0)
            return {IoFailure::Kind::HungUp, EIO};
        text.remove_prefix(done);
    }
    return {};
}

IoFailure write_console(HANDLE console, std::string_view utf8) noexcept {
    return write_console_utf16(console, utf16_of(utf8));
}

IoFailure write_all(HANDLE handle, std::string_view bytes) noexcept {
    // A standard handle that stands for nothing (its descriptor was closed at start) is an output
    // that cannot be written, as a closed descriptor is on POSIX systems.
    if (is_absent(handle)) return {IoFailure::Kind::Error, EBADF};
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD done = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &done, nullptr)) {
            const int error = errno_of(GetLastError());
            return {error == EPIPE ? IoFailure::Kind::ReaderGone : IoFailure::Kind::Error, error};
        }
        // A write that takes nothing and names no error would be tried for ever.
        if (done == 0) return {IoFailure::Kind::Error, EIO};
        bytes.remove_prefix(done);
    }
    return {};
}

std::string with_crlf(std::string_view lines) {
    std::string out;
    out.reserve(lines.size() + lines.size() / 32);
    for (const char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void note_on_stderr(std::string_view line) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (is_absent(err)) return;
    std::string out(line);
    out += "\r\n";
    DWORD mode = 0;
    if (GetConsoleMode(err, &mode)) (void)write_console(err, out);
    else (void)write_all(err, out);
}

} // namespace torvex
