// The plain face's lines: what is left of a printed line, which lines are said again, where a prompt
// stands and where a line ends.
#include <gtest/gtest.h>

#include <string>

#include "console/plain_lines.h"
#include "text/cp437.h"

namespace torvex::testing {
namespace {

std::string cp(std::string_view utf8) { return *utf8_to_cp437(utf8); }

TEST(PlainLines, DecorationAndTheBlanksAroundItAreLeftOut) {
    const struct {
        const char* printed;
        const char* said;
    } cases[] = {
        {"          ╔═══════╗", ""},
        {"                   ░░░░░░░░", ""},
        {"                   ░░           TORVEX v.1.4             ░░", "TORVEX v.1.4"},
        {"             ░▒▓▒░  QX0TRP@QX0BBS.IT  ░▒▓▒░  TORVEX v.1.4   ░▒▓▒░",
         "QX0TRP@QX0BBS.IT TORVEX v.1.4"},
        {"          ║    A)  Determina L e C per una determinata FR         ║",
         "A)  Determina L e C per una determinata FR"},
        {"          ║  La trappola per antenne è un circuito LC parallelo.  ║",
         "La trappola per antenne è un circuito LC parallelo."},
        {" Determina L e C per una determinata FR ", "Determina L e C per una determinata FR"},
        {"Overflow nel modulo VARPEN6  all'indirizzo 1A20:0030",
         "Overflow nel modulo VARPEN6  all'indirizzo 1A20:0030"},
        {"           --∙∙∙ ∙∙∙-- -∙∙ ∙", "--∙∙∙ ∙∙∙-- -∙∙ ∙"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp437_to_utf8(plain_line(cp(c.printed))), c.said) << c.printed;
    }
    EXPECT_EQ(plain_line(" Induttanza della bobina in \xE6H ? ", true),
              "Induttanza della bobina in \xE6H ? ");
}

// Runs the pieces of a screen session through PlainLines and gives what it said, "\n" for a line end.
struct Said : TextSink {
    explicit Said(bool typed) : lines(*this, typed) {}
    void put_char(std::uint8_t b) override { text += static_cast<char>(b); }
    void line_end() override { text += "\n"; }
    void print(std::string_view s, bool end = true) {
        for (char ch : cp(s)) lines.put_char(static_cast<std::uint8_t>(ch));
        if (end) lines.line_end();
    }
    std::string text;
    PlainLines lines;
};

TEST(PlainLines, AScreenThatBeginsAsTheOneBeforeSaysOnlyWhatIsNew) {
    Said s(true);
    const auto menu = [&s] {
        s.lines.screen_cleared();
        s.print("  ░▒▓▒░  BANNER  ░▒▓▒░");
        s.print("");
        s.print(" Sub-menu ");
        s.print("");
        s.print(" A) one");
        s.lines.key_wanted(KeyWait::choice("AX"));
        s.lines.key_read(Key::ch(10));
    };
    menu();
    menu(); // drawn again whole (after an interrupt): only its prompt
    // A calculation of the menu: its title, shared with the menu, is not said again.
    s.lines.screen_cleared();
    s.print("  ░▒▓▒░  BANNER  ░▒▓▒░");
    s.print(" Sub-menu ");
    s.print(" Calcola ");
    s.lines.key_wanted(KeyWait::go_on());
    s.lines.key_read(Key::ch(10));
    // Back on the menu, which is named again; the banner is not.
    menu();
    EXPECT_EQ(s.text, "BANNER\nSub-menu\nA) one\nScelta (A, X)? \nScelta (A, X)? \nCalcola\n"
                      "Invio per continuare \nSub-menu\nA) one\nScelta (A, X)? ");
}

TEST(PlainLines, PromptIsSaidAtTheWaitAndTheTypedLineEndsIt) {
    // At a terminal, which shows the typed line and its Enter.
    Said t(true);
    t.print(" Frequenza? ", false);
    t.lines.flush();
    EXPECT_EQ(t.text, "Frequenza? ");
    t.lines.key_read(Key::ch(10));
    t.print("Per ottenere", false);
    t.print(" 7000 ", false);
    t.print("kHZ");
    t.lines.key_wanted(KeyWait::choice("SN"));
    t.lines.key_read(Key::ch('s'));
    t.lines.answered("s"); // the terminal showed it, and its Enter
    t.print("Menu");
    EXPECT_EQ(t.text, "Frequenza? Per ottenere 7000 kHZ\nScelta (S, N)? Menu\n");

    // Keys from a pipe: the typed text is written at Enter, on the prompt's line; so is the line
    // that answers a wait for a key, and a prompt left alone is ended by whatever follows it.
    Said p(false);
    p.print(" Frequenza? ", false);
    p.lines.flush();
    p.lines.key_read(Key::ch(10));
    p.print("7000");
    p.lines.key_wanted(KeyWait::go_on());
    p.lines.answered("");
    p.print("Risultato");
    p.lines.key_wanted(KeyWait::choice_or_go_on("R"));
    p.lines.answered("ab");
    p.lines.key_wanted(KeyWait::choice_or_go_on("R"));
    p.lines.answered("r");
    p.print("Menu");
    p.lines.key_wanted(KeyWait::leave());
    p.lines.finish();
    EXPECT_EQ(p.text,
              "Frequenza? 7000\nInvio per continuare \nRisultato\nScelta (R, Invio per continuare)? ab\n"
              "Scelta (R, Invio per continuare)? r\nMenu\nInvio per uscire \n");
}

TEST(PlainLines, InterruptAndTheClosingPromptAreLinesOfTheirOwn) {
    Said t(true);
    t.print(" Frequenza? ", false);
    t.lines.flush();
    t.lines.interrupted(); // the terminal showed "70^C" after the prompt, and no Enter
    t.print("*Interruzione*", false);
    t.print("");
    t.print("Premere un tasto per tornare al sistema", false);
    t.lines.flush();
    t.lines.key_read(Key::ch(10));
    t.print("");
    t.lines.finish();
    EXPECT_EQ(t.text, "Frequenza? \n*Interruzione*\nPremere un tasto per tornare al sistema");
}

// The sign-off in Morse code is said as its characters; what only looks like it stays as it is.
TEST(PlainLines, MorseIsSaidAsItsCharacters) {
    const struct {
        const char* printed;
        const char* said;
    } cases[] = {
        {"--∙∙∙ ∙∙∙-- -∙∙ ∙ --∙- -∙∙- ----- - ∙-∙ ∙--∙ --∙- ∙-∙ -",
         "In codice Morse: 7 3 D E Q X 0 T R P Q R T"},
        {"  ∙∙∙   ---  ∙∙∙ ", "In codice Morse: S O S"},
        {"-----", "-----"},       // a rule of dashes, or a zero alone: left as it is
        {"∙∙∙∙∙∙∙∙", "∙∙∙∙∙∙∙∙"}, // no character of the code
        {"∙- 5", "∙- 5"},         // not code alone
        {"Lo spazio - ∙", "Lo spazio - ∙"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp437_to_utf8(spoken_morse(cp(c.printed))), c.said) << c.printed;
    }
}

} // namespace
} // namespace torvex::testing
