// The terminal's description decides how the program draws: the same screens on terminals of every
// kind in the database, no colour where none is shown or wanted, blanks written where erasing would
// not paint them, and plain text where the cursor cannot be placed.
#include <gtest/gtest.h>

#include <regex>

#include "term/term_support.h"

namespace torvex::testing {
namespace {

constexpr Colour kMixedBlue{0, 85, 170};

// Reads until the program's output holds text.
bool wait_for_output(PtyProgram& p, std::string_view text, std::size_t from = 0) {
    for (int i = 0; i < 250; ++i) {
        if (p.output().find(text, from) != std::string::npos) return true;
        p.pump(20);
    }
    return false;
}

std::size_t count_of(const std::string& s, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

// Every SGR parameter that names a colour: 30-49 and 90-107 (38 and 48 among them).
std::vector<std::string> colour_parameters(const std::string& out) {
    static const std::regex sgr("\x1b\\[([0-9;]*)m");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), sgr); it != std::sregex_iterator(); ++it) {
        std::string params = (*it)[1];
        std::size_t start = 0;
        while (start <= params.size()) {
            const std::size_t end = std::min(params.find(';', start), params.size());
            const int v = std::atoi(params.substr(start, end - start).c_str());
            if ((v >= 30 && v <= 49) || (v >= 90 && v <= 107)) found.push_back(params);
            start = end + 1;
        }
    }
    return found;
}

// The inductance calculation from the first screen to its result, checked row by row.
void expect_l_calc_drawn(PtyProgram& p, const char* term) {
    const int row = calculate_l(p);
    ASSERT_NE(row, 0) << term;
    EXPECT_EQ(p.screen().row(row + 3), full_row(" 5.169388 µH")) << term;
    for (int r = row + 6; r <= 25; ++r) EXPECT_EQ(p.screen().row(r), full_row("")) << term << " row " << r;
}

TEST(TerminalKinds, SameScreensOnEveryKindOfTerminal) {
    // With and without background colour erase, repeat, alternate screen, colours of each depth.
    for (const char* term : {"xterm-256color", "xterm", "screen-256color", "tmux-256color", "linux", "vt100",
                             "rxvt-unicode-256color", "ansi", "no-such-terminal"}) {
        RunningProgram p({.term = term});
        ASSERT_TRUE(p.started()) << term << ": " << p.screen().row(8);
        expect_l_calc_drawn(p, term);
    }
}

TEST(TerminalKinds, NoColourWhereNoneIsShownOrWanted) {
    struct Case {
        const char* term;
        const char* no_color;
    };
    for (const Case c : {Case{"xterm-256color", "1"}, Case{"vt100", nullptr}}) {
        RunningProgram p({.term = c.term, .no_color = c.no_color});
        ASSERT_TRUE(p.started()) << c.term;
        EXPECT_NE(p.screen().bg(1, 1), kMixedBlue) << c.term;
        expect_l_calc_drawn(p, c.term);
        EXPECT_EQ(leave_after_l(p), 0) << c.term;
        EXPECT_EQ(colour_parameters(p.output()), std::vector<std::string>{}) << c.term;
        EXPECT_FALSE(p.screen().alt_screen());
        EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
    }
    // An empty NO_COLOR asks for nothing.
    RunningProgram p({.no_color = ""});
    ASSERT_TRUE(p.started());
    EXPECT_EQ(p.screen().bg(1, 1), kMixedBlue);
}

TEST(TerminalKinds, WithoutBackgroundEraseEveryCellIsStillBlue) {
    for (const char* term : {"screen-256color", "tmux-256color"}) {
        RunningProgram p({.term = term});
        ASSERT_TRUE(p.started()) << term;
        p.send("a");
        ASSERT_TRUE(wait_for_text(p, "A) Calcola L per un determinato valore di C"));
        p.pump(50);
        // GNU screen shows no 24-bit colour: the nearest of its 256.
        const Colour blue =
            std::string_view(term).starts_with("screen") ? Colour{0, 51, 153, 25} : kMixedBlue;
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 80; ++c)
                ASSERT_EQ(p.screen().bg(r, c), blue) << term << " " << r << "," << c;
        // The only erase is the one in the default colours before anything is drawn: a real
        // terminal of this kind paints erased cells in its own background, which libvterm does not.
        const std::string& out = p.output();
        EXPECT_EQ(out.find("\x1b[K"), std::string::npos) << term;
        EXPECT_FALSE(std::regex_search(out, std::regex("\x1b\\[[0-9]*X"))) << term;
        EXPECT_EQ(count_of(out, "\x1b[J"), 1u) << term;
        EXPECT_NE(out.find("\x1b[0m\x1b[H\x1b[J"), std::string::npos) << term;
    }
}

// A terminal that cannot place the cursor: the transcript of redirected output, typed lines shown
// by the terminal itself and by nothing else.
TEST(TerminalKinds, DumbOrUnsetTerminalGetsThePlainTranscript) {
    for (const char* term : {"dumb", static_cast<const char*>(nullptr), ""}) {
        const char* name = term ? term : "(unset)";
        PtyProgram p({.term = term});
        ASSERT_TRUE(wait_for_output(p, "X)  Esci dal programma")) << name;
        p.send("a\n");
        ASSERT_TRUE(wait_for_output(p, " X) torna al menu precedente")) << name;
        p.send("a\n");
        ASSERT_TRUE(wait_for_output(p, "FR in kHZ? ")) << name;
        p.send("7000\n");
        ASSERT_TRUE(wait_for_output(p, "in pF? ")) << name;
        p.send("100\n");
        ASSERT_TRUE(wait_for_output(p, "(S/N)")) << name;
        p.send("n\n");
        p.send("x\n");
        p.send("x\n");
        ASSERT_TRUE(wait_for_output(p, "∙∙∙--")) << name;
        p.send("q\n");
        EXPECT_EQ(p.wait_exit(), 0) << name;
        // The terminal's own output processing makes the CR LF of each line end CR CR LF.
        const std::string out = std::regex_replace(p.output(), std::regex("\r\r\n"), "\r\n");
        EXPECT_EQ(out.find('\x1b'), std::string::npos) << name << ": no escape byte at all";
        // Each typed line once, by the terminal's echo, and the next prompt right after it.
        EXPECT_NE(out.find(" Frequenza di risonanza FR in kHZ? 7000\r\n Capacita' in parallelo in pF? 100\r\n"
                           "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di\r\n"
                           " 5.169388 µH\r\n"),
                  std::string::npos)
            << name << ":\n"
            << out;
        // The end of the line typed after a menu key is not a key of the next menu.
        EXPECT_EQ(count_of(out, "A) Calcola L per un determinato valore di C"), 2u) << name;
        EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before())) << name << ": the terminal's line mode kept";
    }
}

} // namespace
} // namespace torvex::testing
