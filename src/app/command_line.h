#pragma once
// The command line, read before any device is opened: --help, --version and a wrong argument end the
// program at once, with nothing drawn and the terminal untouched. Without arguments the calculator
// starts. The arguments are read once, here, and the run's language is chosen here: --lang when it
// is given; otherwise Italian for a run that shows the screens, and for the other answers the
// locale's messages (or, where no locale variable is set, the system's own language).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/catalogue.h"

namespace torvex {

// The language of the messages, chosen as the C library chooses a locale's: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides; Italian when it begins with "it"
// ("it_IT.UTF-8", "it_CH", "it", or the alias "italian"). When none is, the system's language
// decides the same way ("it-IT"). Any of them may be null.
Language messages_language(const char* lc_all, const char* lc_messages, const char* lang,
                           const char* system = nullptr);

// Writes a piece of an answer to standard output; gives 0, or the errno of the write that failed
// (EPIPE: the reader has gone).
using AnswerWriter = std::function<int(std::string_view)>;

// How a streamed answer ended: its status, the report for standard error (an arithmetic fault's),
// or the errno of the write that stopped it.
struct StreamEnd {
    int status = 0;
    std::string err;
    int write_error = 0;
};

// What the command line asks for: the calculator, or an answer and an exit status. The run's language
// has been chosen by then.
struct CommandLine {
    bool start = true;
    bool plain = false;  // --plain or --screen-reader: the screens as plain lines
    bool design = false; // torvex design (or progetto): the design face in place of the main menu
    int status = 0;
    std::string out; // for standard output (--help, --version)
    std::string err; // for standard error (a one-line message, status 2)
    // A batch command's rows, computed and written a block at a time as they come, so that a
    // million rows take no more memory than one; empty for every other answer.
    std::function<StreamEnd(const AnswerWriter&)> rows;
};

// An argument as it may be echoed in a message: a control or a broken UTF-8 sequence shows as "?".
std::string as_glyphs(std::string_view arg);

// args are the arguments after the program's name; locale is the language of the locale's messages,
// which the answers other than the calculator speak unless --lang chooses.
CommandLine read_command_line(const std::vector<std::string>& args, Language locale);

// How the answers reach the user, given by the platform.
struct AnswerWay {
    // Writes text with "\n" line ends to standard output, or to standard error; gives 0, or the
    // errno of the write that failed (EPIPE: the reader has gone).
    int (*write)(bool to_error, std::string_view text);
    // The system's language for its user ("it-IT"), for when no locale variable names one; may be
    // empty.
    std::string system_language;
};

// Reads the command line and the locale of the running program. When the calculator is not to start,
// writes the answer; what it gives says whether to start (and how), or the exit status.
CommandLine answer_command_line(const std::vector<std::string>& args, const AnswerWay& way);

} // namespace torvex
