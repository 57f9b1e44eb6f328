#pragma once
// The command line, read before any device is opened: --help, --version and a wrong argument end the
// program at once, with nothing drawn and the terminal untouched. Without arguments the calculator
// starts. The texts are Italian when the locale's messages are, English otherwise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvex {

enum class Language { English, Italian };

// The language of the messages, chosen as the C library chooses a locale's: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides; Italian when it begins with "it"
// ("it_IT.UTF-8", "it_CH", "it", or the alias "italian"). Any of the three may be null.
Language messages_language(const char* lc_all, const char* lc_messages, const char* lang);

// What the command line asks for: the calculator, or an answer and an exit status.
struct CommandLine {
    bool start = true;
    int status = 0;
    std::string out; // for standard output (--help, --version)
    std::string err; // for standard error (a one-line message, status 2)
};

// An argument as it may be echoed in a message: a control or a broken UTF-8 sequence shows as "?".
std::string as_glyphs(std::string_view arg);

// args are the arguments after the program's name.
CommandLine read_command_line(const std::vector<std::string>& args, Language language);

// Reads the command line and the locale of the running program. When the calculator is not to start,
// writes the answer and gives the exit status.
std::optional<int> answer_command_line(int argc, const char* const* argv);

} // namespace torvex
