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
        s.lines.key_wanted();
        s.lines.key_read(Key::ch(10));
    };
    menu();
    menu(); // drawn again after an unlisted key: only the prompt mark
    s.lines.screen_cleared();
    s.print("  ░▒▓▒░  BANNER  ░▒▓▒░");
    s.print(" Sub-menu ");
    s.print(" Calcola ");
    EXPECT_EQ(s.text, "BANNER\nSub-menu\nA) one\n? ? \nCalcola\n");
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
    EXPECT_EQ(t.text, "Frequenza? Per ottenere 7000 kHZ\n");

    // Keys from a pipe: the typed text is written at Enter, on the prompt's line; a menu's key after
    // its prompt mark; a mark left alone is ended by whatever follows it.
    Said p(false);
    p.print(" Frequenza? ", false);
    p.lines.flush();
    p.lines.key_read(Key::ch(10));
    p.print("7000");
    p.lines.key_wanted();
    p.lines.key_read(Key::ch(10)); // Enter alone
    p.print("Risultato");
    p.lines.key_wanted();
    p.lines.key_read(Key::ch('b'));
    p.lines.key_read(Key::ch(10));
    p.print("Menu");
    p.lines.finish();
    EXPECT_EQ(p.text, "Frequenza? 7000\n? \nRisultato\n? b\nMenu\n");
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

} // namespace
} // namespace torvex::testing
