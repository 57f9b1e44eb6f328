// What the program makes of a terminal from TERM, COLORTERM, NO_COLOR and the terminal database.
#include <gtest/gtest.h>
#include <iconv.h>

#include "terminal/multiplexer.h"
#include "terminal/posix/terminal_choice.h"

namespace torvex::testing {
namespace {

TerminalChoice from_database(const char* term, const char* colorterm = nullptr,
                             const char* no_color = nullptr) {
    return choose_terminal(term, colorterm, no_color, read_terminfo(term));
}

TEST(TerminalChoice, DescriptionsOfTheDatabase) {
    // A cross build may have no terminal database library for its target: every terminal is then
    // taken as xterm-like, which UnknownTerminalIsTakenAsXtermLike covers.
    if (!read_terminfo("xterm-256color"))
        GTEST_SKIP() << "built without the terminal database, or it has no xterm-256color";
    struct Case {
        const char* term;
        const char* colorterm;
        bool transcript, bce, repeat, alt_screen;
        ColourDepth colours;
    };
    const Case cases[] = {
        {"xterm-256color", nullptr, false, true, true, true, ColourDepth::Indexed256},
        {"xterm-256color", "truecolor", false, true, true, true, ColourDepth::TrueColour},
        {"screen-256color", "24bit", false, false, false, true, ColourDepth::TrueColour},
        {"linux", nullptr, false, true, false, false, ColourDepth::Ansi16},
        {"vt100", "truecolor", false, false, false, false, ColourDepth::None},
        {"vt52", nullptr, true, false, false, false, ColourDepth::None}, // addressed in its own form
    };
    for (const Case& c : cases) {
        const TerminalChoice got = from_database(c.term, c.colorterm);
        EXPECT_EQ(got.transcript, c.transcript) << c.term;
        if (c.transcript) continue;
        EXPECT_EQ(got.caps.bce, c.bce) << c.term;
        EXPECT_EQ(got.caps.repeat, c.repeat) << c.term;
        EXPECT_EQ(!got.caps.enter_screen.empty(), c.alt_screen) << c.term;
        EXPECT_EQ(got.caps.colours, c.colours) << c.term << " " << (c.colorterm ? c.colorterm : "");
    }
    const TerminalChoice xterm = from_database("xterm-256color");
    EXPECT_TRUE(xterm.caps.column_address && xterm.caps.erase_chars && xterm.caps.erase_line);
    EXPECT_TRUE(xterm.caps.cursor_shape && xterm.caps.cursor_visibility);
    EXPECT_EQ(xterm.caps.clear, "\x1b[H\x1b[2J");
    const TerminalChoice vt100 = from_database("vt100");
    EXPECT_EQ(vt100.caps.clear, "\x1b[H\x1b[J") << "padding left out";
    EXPECT_FALSE(vt100.caps.cursor_shape || vt100.caps.cursor_visibility);
}

TEST(TerminalChoice, NoCursorAddressingIsATranscript) {
    for (const char* term : {"dumb", "", static_cast<const char*>(nullptr)})
        EXPECT_TRUE(choose_terminal(term, "truecolor", nullptr, std::nullopt).transcript)
            << (term ? term : "unset");
    TerminfoEntry hardcopy;
    hardcopy.hardcopy = true;
    hardcopy.cup_12_40 = "\x1b[12;40H";
    hardcopy.cup_1_1 = "\x1b[1;1H";
    EXPECT_TRUE(choose_terminal("printer", nullptr, nullptr, hardcopy).transcript);
    TerminfoEntry generic = hardcopy;
    generic.hardcopy = false;
    generic.generic = true;
    EXPECT_TRUE(choose_terminal("unknown", nullptr, nullptr, generic).transcript);
    EXPECT_TRUE(choose_terminal("glass", nullptr, nullptr, TerminfoEntry{}).transcript);
}

TEST(TerminalChoice, UnknownTerminalIsTakenAsXtermLike) {
    const TerminalChoice c = choose_terminal("no-such-256color", nullptr, nullptr, std::nullopt);
    EXPECT_FALSE(c.transcript);
    EXPECT_EQ(c.caps.colours, ColourDepth::Indexed256);
    EXPECT_TRUE(c.caps.bce);
    EXPECT_FALSE(c.caps.repeat) << "only where declared";
    EXPECT_EQ(c.caps.enter_screen, "\x1b[?1049h");
    EXPECT_EQ(choose_terminal("no-such", "24bit", nullptr, std::nullopt).caps.colours,
              ColourDepth::TrueColour);
}

TEST(TerminalChoice, NoColorSetAndNotEmptyTakesEveryColourAway) {
    EXPECT_EQ(from_database("xterm-256color", "truecolor", "1").caps.colours, ColourDepth::None);
    EXPECT_EQ(choose_terminal("no-such", "truecolor", "yes", std::nullopt).caps.colours, ColourDepth::None);
    EXPECT_EQ(from_database("xterm-256color", "truecolor", "").caps.colours, ColourDepth::TrueColour);
    EXPECT_TRUE(from_database("xterm-256color", nullptr, "1").caps.blink) << "attributes stay";
}

TEST(TerminalChoice, MultiplexersFromTheEnvironment) {
    struct Case {
        const char *tmux, *sty, *term;
        Multiplexers want;
    };
    const Case cases[] = {
        {nullptr, nullptr, "xterm-256color", {false, false}},
        {"/tmp/tmux-0/default,1,0", nullptr, "xterm-256color", {true, false}},
        {"/tmp/tmux-0/default,1,0", nullptr, "screen", {true, false}}, // tmux's default entry
        {nullptr, "1234.pts-0.host", "xterm-256color", {false, true}},
        {nullptr, nullptr, "screen.xterm-256color", {false, true}},
        {nullptr, nullptr, "tmux-256color", {true, false}},
        {"/tmp/tmux-0/default,1,0", "1234.pts-0.host", "screen", {true, true}}, // one inside the other
        {"", "", nullptr, {false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detect_multiplexers(c.tmux, c.sty, c.term), c.want) << (c.term ? c.term : "(unset)");
}

TEST(TerminalChoice, InsideScreenOnlyWhatScreenDrawsRight) {
    TerminalCaps caps = xterm_caps(ColourDepth::TrueColour);
    caps.repeat = true;
    TerminalCaps in_tmux = caps;
    limit_to_multiplexers(in_tmux, {true, false});
    EXPECT_TRUE(in_tmux.repeat && in_tmux.bce) << "tmux repeats ASCII, which is all that is ever repeated";
    EXPECT_EQ(in_tmux.colours, ColourDepth::TrueColour);
    for (Multiplexers found : {Multiplexers{false, true}, Multiplexers{true, true}}) {
        TerminalCaps c = caps;
        limit_to_multiplexers(c, found);
        EXPECT_FALSE(c.repeat);
        EXPECT_FALSE(c.bce);
        EXPECT_EQ(c.colours, ColourDepth::Indexed256);
        EXPECT_TRUE(c.erase_chars && c.column_address) << "the rest as declared";
    }
    TerminalCaps none = xterm_caps(ColourDepth::None);
    limit_to_multiplexers(none, {false, true});
    EXPECT_EQ(none.colours, ColourDepth::None);
}

bool converts_from(const char* set) {
    iconv_t cd = iconv_open("UTF-32LE", set);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}

TEST(LocaleCharset, SetsByName) {
    EXPECT_TRUE(charset_named("UTF-8").utf8);
    EXPECT_TRUE(charset_named("utf8").utf8);
    // The single-byte sets are read through the C library's converters, which a cross-built
    // program under an emulator may lack (it then takes the set as ASCII, as checked below).
    if (converts_from("ISO-8859-1")) {
        const LocaleCharset latin1 = charset_named("ISO-8859-1");
        EXPECT_FALSE(latin1.utf8);
        EXPECT_EQ(latin1.bytes.high[0xE8 - 0x80], U'\u00E8');
        EXPECT_EQ(latin1.bytes.high[0xB5 - 0x80], U'\u00B5');
    }
    if (converts_from("ISO-8859-15")) {
        const LocaleCharset latin9 = charset_named("ISO-8859-15");
        EXPECT_EQ(latin9.bytes.high[0xA4 - 0x80], U'\u20AC') << "the euro sign";
    }
    // ASCII, sets of more than one byte a character, and names nobody knows: no byte from 0x80.
    for (const char* name : {"ANSI_X3.4-1968", "EUC-JP", "GB18030", "NO-SUCH-SET"}) {
        const LocaleCharset set = charset_named(name);
        EXPECT_FALSE(set.utf8) << name;
        EXPECT_EQ(set.bytes.high, ByteCharset{}.high) << name;
    }
}

TEST(LocaleCharset, AlternateSetOnlyWhereTheEntryDeclaresIt) {
    const LocaleCharset ascii = charset_named("ANSI_X3.4-1968");
    TerminalCaps xterm = from_database("xterm").caps;
    if (xterm.acs_on.empty()) GTEST_SKIP() << "no terminal database";
    use_charset(xterm, ascii);
    EXPECT_TRUE(xterm.uses_alternate());
    EXPECT_EQ(xterm.glyph_set()[0xCD].text(), "q");
    EXPECT_NE(entering_bytes(xterm).find(xterm.acs_enable), std::string::npos);
    EXPECT_NE(leaving_bytes(xterm).find("\x1b(B"), std::string::npos)
        << "the way out leaves the alternate set";
    TerminalCaps unknown = choose_terminal("no-such", nullptr, nullptr, std::nullopt).caps;
    use_charset(unknown, ascii);
    EXPECT_FALSE(unknown.uses_alternate());
    EXPECT_EQ(unknown.glyph_set()[0xCD].text(), "-");
    TerminalCaps utf8 = from_database("xterm").caps;
    use_charset(utf8, charset_named("UTF-8"));
    EXPECT_TRUE(utf8.glyph_set().utf8);
    EXPECT_EQ(leaving_bytes(utf8).find("\x1b(B"), std::string::npos);
}

} // namespace
} // namespace torvex::testing
