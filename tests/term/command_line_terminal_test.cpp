// The built program's options, started from a terminal: each answer goes to its own stream in the
// locale's language, with its exit status, and nothing is drawn: no escape sequence reaches the
// terminal and its modes stay as they were.
#include <gtest/gtest.h>

#include "term/pty_harness.h"

namespace torvex::testing {
namespace {

struct OptionCase {
    const char* name;
    std::vector<std::string> locale; // environment settings, each "NAME=value"
    std::vector<std::string> args;
    int status;
    std::string out_begins; // standard output, a pipe here ("" for none)
    std::string err;        // standard error, on the terminal (its line end is CR LF)
};

const OptionCase kCases[] = {
    {"help_english", {"LANG=C"}, {"--help"}, 0, "Usage: torvex [OPTION]\n", ""},
    {"help_italian", {"LANG=it_IT.UTF-8"}, {"-h"}, 0, "Uso: torvex [OPZIONE]\n", ""},
    {"version_english_lc_all_decides",
     {"LC_ALL=C", "LANG=it_IT.UTF-8"},
     {"--version"},
     0,
     "torvex " TORVEX_VERSION "\nCopyright (c) 2026 the TORVEX developers\n",
     ""},
    {"version_italian_lc_messages",
     {"LC_MESSAGES=it_IT.UTF-8", "LANG=C"},
     {"-V"},
     0,
     "torvex " TORVEX_VERSION "\nCopyright (c) 2026 gli sviluppatori di TORVEX\n",
     ""},
    {"unknown_option_english",
     {"LANG=en_GB.UTF-8"},
     {"--bogus"},
     2,
     "",
     "torvex: unknown option '--bogus' (torvex --help lists the options)\r\n"},
    {"unknown_option_italian",
     {"LANG=it_IT.UTF-8"},
     {"--bogus"},
     2,
     "",
     "torvex: opzione sconosciuta '--bogus' (torvex --help elenca le opzioni)\r\n"},
    {"argument_italian",
     {"LANG=it_IT.UTF-8"},
     {"ab\x1b[2J"},
     2,
     "",
     "torvex: comando sconosciuto 'ab?[2J' (torvex --help elenca le opzioni)\r\n"},
};

class Options : public ::testing::TestWithParam<OptionCase> {};

TEST_P(Options, AnswerStreamsAndStatusWithNothingDrawn) {
    const OptionCase& c = GetParam();
    PtyOptions o;
    o.screen_to_pipe = true;
    // The inherited locale is cleared: only the case's settings count.
    o.command = {"env", "-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG"};
    o.command.insert(o.command.end(), c.locale.begin(), c.locale.end());
    o.command.push_back(TORVEX_BINARY);
    o.command.insert(o.command.end(), c.args.begin(), c.args.end());
    PtyProgram p(o);
    EXPECT_EQ(p.wait_exit(), c.status);
    p.pump(50);
    if (c.out_begins.empty()) EXPECT_EQ(p.stream_output(), "");
    else EXPECT_EQ(p.stream_output().rfind(c.out_begins, 0), 0u) << p.stream_output();
    EXPECT_EQ(p.output(), c.err);
    EXPECT_TRUE(same_modes(p.modes_before(), p.modes_now()));
}

INSTANTIATE_TEST_SUITE_P(Cases, Options, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OptionCase>& i) { return i.param.name; });

// With both streams on the terminal, --help writes its text and not one control sequence.
TEST(Options, HelpOnTheTerminalIsPlainText) {
    PtyOptions o;
    o.command = {"env", "LC_ALL=C", TORVEX_BINARY, "--help"};
    PtyProgram p(o);
    EXPECT_EQ(p.wait_exit(), 0);
    p.pump(50);
    EXPECT_EQ(p.output().rfind("Usage: torvex [OPTION]\r\n", 0), 0u) << p.output();
    EXPECT_EQ(p.output().find('\x1b'), std::string::npos);
    EXPECT_TRUE(same_modes(p.modes_before(), p.modes_now()));
}

// An answer that cannot be written ends as every failed write of the program does.
TEST(Options, AnswerOnAFullDeviceIsAWriteError) {
    PtyOptions o;
    o.command = {"sh", "-c",
                 std::string("LC_ALL=it_IT.UTF-8 exec '") + TORVEX_BINARY + "' --help >/dev/full"};
    PtyProgram p(o);
    EXPECT_EQ(p.wait_exit(), 74);
    p.pump(50);
    EXPECT_EQ(p.output().rfind("torvex: errore di scrittura: ", 0), 0u) << p.output();
}

} // namespace
} // namespace torvex::testing
