// The Windows platform's standard text: the standard handles, the arguments, the system's language.
#include "terminal/standard_text.h"

#include "terminal/windows/command_line_words.h"
#include "terminal/windows/handle_io.h"
#include "terminal/windows/win32.h"

namespace torvex {

IoFailure write_standard_text(StandardStream stream, std::string_view utf8_lines) {
    HANDLE h = GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    const std::string text = with_crlf(utf8_lines);
    DWORD mode = 0;
    if (!is_absent(h) && GetConsoleMode(h, &mode)) return write_console(h, text);
    return write_all(h, text);
}

std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
    // Split here by the C runtime's rules rather than by the shell's library, whose loading made the
    // start half as long again.
    const wchar_t* line = GetCommandLineW();
    if (line == nullptr || *line == L'\0') return {argv, argv + argc};
    std::vector<std::string> args;
    for (const std::wstring& word : command_line_words(line)) args.push_back(utf8_of(word));
    return args;
}

std::string system_language() {
    // The language the user reads Windows in, which need not be the one its formats follow.
    const LANGID id = GetUserDefaultUILanguage();
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(id, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) <= 0) return {};
    std::string ascii;
    for (const wchar_t* p = name; *p != L'\0'; ++p) ascii += *p < 128 ? static_cast<char>(*p) : '?';
    return ascii;
}

} // namespace torvex
