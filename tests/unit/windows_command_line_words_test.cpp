// The command line split into the program's arguments, by the C runtime's rules, beside the shell
// library's own split of the same lines. Built for Windows only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/windows/command_line_words.h"
#include "terminal/windows/win32.h"

#include <shellapi.h>

namespace torvex {
namespace {

struct LineCase {
    const wchar_t* line;
    std::vector<std::wstring> words;
    bool as_the_shell_splits; // the shell library splits it the same way
};

const LineCase kCases[] = {
    {L"torvex.exe", {L"torvex.exe"}, true},
    {L"torvex.exe l --c 100 --fr 7000", {L"torvex.exe", L"l", L"--c", L"100", L"--fr", L"7000"}, true},
    // The name: quotes keep its blanks and are dropped, its backslashes are never escapes.
    {L"\"C:\\Program Files\\TORVEX\\torvex.exe\" --plain",
     {L"C:\\Program Files\\TORVEX\\torvex.exe", L"--plain"},
     true},
    {L"\"C:\\a b\\\" x", {L"C:\\a b\\", L"x"}, true},
    {L"C:\\T\\torvex.exe\t--help", {L"C:\\T\\torvex.exe", L"--help"}, true},
    // Blanks: runs of spaces and tabs part the words; blanks at the end make none.
    {L"t   a\t\tb   ", {L"t", L"a", L"b"}, true},
    {L"t \"a b\" c", {L"t", L"a b", L"c"}, true},
    {L"t --name=\"a b\"c", {L"t", L"--name=a bc"}, true},
    {L"t \"\" \"\"", {L"t", L"", L""}, true},
    {L"t \"a b", {L"t", L"a b"}, true}, // a quote never closed ends with the line
    // Backslashes: themselves, except before a double quote.
    {L"t a\\\\b d\"e f\"g h", {L"t", L"a\\\\b", L"de fg", L"h"}, true},
    {L"t a\\\\\\\"b c d", {L"t", L"a\\\"b", L"c", L"d"}, true},
    {L"t a\\\\\\\\\"b c\" d e", {L"t", L"a\\\\b c", L"d", L"e"}, true},
    {L"t C:\\dir\\ x", {L"t", L"C:\\dir\\", L"x"}, true},
    {L"t \"C:\\dir\\\\\" x", {L"t", L"C:\\dir\\", L"x"}, true},
    {L"t \\\"", {L"t", L"\""}, true},
    // Two double quotes inside a quoted part: one literal quote, and the part goes on.
    {L"t \"a\"\"b c\"", {L"t", L"a\"b c"}, false},
    {L"t a\"b\"\" c d", {L"t", L"ab\" c d"}, false},
    // Letters beyond ASCII arrive as they are.
    {L"t --l 5.169388\u00b5H \u00e8", {L"t", L"--l", L"5.169388\u00b5H", L"\u00e8"}, true},
};

std::vector<std::wstring> shell_words(const wchar_t* line) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(line, &count);
    std::vector<std::wstring> words;
    if (wide == nullptr) return words;
    for (int k = 0; k < count; ++k) words.emplace_back(wide[k]);
    LocalFree(static_cast<HLOCAL>(wide));
    return words;
}

TEST(CommandLineWords, SplitByTheRuntimesRules) {
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "line #" << (&c - kCases));
        EXPECT_EQ(command_line_words(c.line), c.words);
        if (c.as_the_shell_splits) {
            EXPECT_EQ(shell_words(c.line), c.words);
        }
    }
}

TEST(CommandLineWords, TheProgramsOwnLineGivesItsArguments) {
    // The test program's own line: its name, then the options the test runner gave it.
    const std::vector<std::wstring> words = command_line_words(GetCommandLineW());
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words, shell_words(GetCommandLineW()));
}

} // namespace
} // namespace torvex
