// The plain face (torvex --plain) in a pseudo-terminal, as a screen reader or a braille display gets
// it: every calculation in one session, the fatal report, the interrupt and the farewell's timed
// end. The output is lines of text only: no box-drawing or shade glyph, no escape byte; each prompt
// and each result stands on a line of its own; the lines are typed and edited in the terminal's own
// line mode, Backspace included.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "term/pty_harness.h"

namespace torvex::testing {
namespace {

PtyOptions plain_options(const char* option = "--plain") {
    PtyOptions o;
    o.command = {TORVEX_BINARY, option};
    return o;
}

// The lines the terminal was sent, its CR LF line ends taken apart; the typed lines are among them,
// since the terminal's echo shows them after their prompt.
std::vector<std::string> lines_of(const std::string& out) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t col = 0; // the terminal's cursor on the line: an erase is echoed as back, blank, back
    for (char ch : out) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
            col = 0;
        } else if (ch == '\b') {
            if (col > 0) --col;
        } else if (ch == '\r') {
            col = 0;
        } else {
            if (col < line.size()) line[col] = ch;
            else line += ch;
            ++col;
        }
    }
    if (!line.empty()) lines.push_back(line);
    for (auto& l : lines) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
    }
    return lines;
}

std::size_t count_lines(const std::vector<std::string>& lines, std::string_view want) {
    std::size_t n = 0;
    for (const auto& l : lines) n += l == want;
    return n;
}

bool has_line(const std::vector<std::string>& lines, std::string_view want) {
    return count_lines(lines, want) > 0;
}

// No ESC byte, and no UTF-8 sequence of a box-drawing (U+2500..U+257F) or block and shade glyph
// (U+2580..U+259F): all of them are E2 94 xx, E2 95 xx or E2 96 80..9F.
void expect_plain_bytes(const std::string& out) {
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << "an escape byte";
    for (std::size_t i = 0; i + 2 < out.size(); ++i) {
        const auto b1 = static_cast<unsigned char>(out[i + 1]);
        const auto b2 = static_cast<unsigned char>(out[i + 2]);
        const bool box = static_cast<unsigned char>(out[i]) == 0xE2 &&
                         (b1 == 0x94 || b1 == 0x95 || (b1 == 0x96 && b2 <= 0x9F));
        EXPECT_FALSE(box) << "a box or shade glyph at byte " << i;
    }
}

// Types a line once the program has said the text it answers, after what the last answer waited
// for (the terminal shows a line typed ahead at once, so each wait looks past the one before).
struct Answers {
    PtyProgram& p;
    std::size_t seen = 0;
    bool operator()(std::string_view after, std::string_view typed) {
        std::size_t at = std::string::npos;
        const bool said = p.wait_until([&](const VtScreen&) {
            at = p.output().find(after, seen);
            return at != std::string::npos;
        });
        if (!said) {
            ADD_FAILURE() << "never said: " << after << "\n" << p.output().substr(seen);
            return false;
        }
        seen = at + after.size();
        p.send(typed);
        return true;
    }
};

struct Step {
    std::string after; // said before the line is typed
    std::string typed;
};

constexpr const char* kMainMenu = "X)  Esci dal programma\r\nScelta (A, B, C, X)? ";
constexpr const char* kSubMenu = "enu precedente\r\nScelta (A, B, X)? ";
constexpr const char* kRecalculate = "Scelta (R, Invio per continuare)? ";

TEST(PlainFace, EveryCalculationInOneSession) {
    PtyProgram p(plain_options());
    const char erase = static_cast<char>(p.modes_before().c_cc[VERASE]);
    const std::vector<Step> steps = {
        {kMainMenu, "a\n"},
        {kSubMenu, "a\n"},
        // Typed with a slip, mended with Backspace in the terminal's line editing.
        {"Frequenza di risonanza FR in kHZ? ", std::string("7001") + erase + "0\n"},
        {"Capacita' in parallelo in pF? ", "100\n"},
        {"Vuoi calcolare la bobina? (S/N)\r\nScelta (S, N)? ", "s\n"},
        {"Diametro del supporto della bobina in cm.? ", "3\n"},
        {"Lunghezza della bobina in cm.? ", "4\n"},
        {"Diametro del filo in mm.? ", "1\n"},
        {"Se vuoi ricalcolare la bobina premi R\r\n" + std::string(kRecalculate), "\n"},
        {kMainMenu, "a\n"},
        {kSubMenu, "b\n"},
        {"Frequenza di risonanza FR in kHZ? ", "7000\n"},
        {"Induttanza della bobina in \xC2\xB5H ? ", "5.169388\n"},
        {"pF\r\nInvio per continuare ", "\n"},
        // Back on the sub-menu, which is named again.
        {"\r\nDetermina L e C per una determinata FR\r\n", ""},
        {kSubMenu, "x\n"},
        {kMainMenu, "b\n"},
        {"Capacita' in parallelo in pF? ", "100\n"},
        {"Induttanza della bobina in \xC2\xB5H ? ", "5.169388\n"},
        {"m.\r\nInvio per continuare ", "\n"},
        {kMainMenu, "c\n"},
        {kSubMenu, "a\n"},
        {"Diametro del supporto della bobina in cm.? ", "2\n"},
        {"Lunghezza della bobina in cm.? ", "3\n"},
        {"Numero delle spire? ", "20\n"},
        {"\xC2\xB5H\r\nInvio per continuare ", "anything\n"},
        {"\r\nCalcolo della bobina\r\n", ""},
        {kSubMenu, "b\n"},
        {"Induttanza della bobina in \xC2\xB5H ? ", "10\n"},
        {"Diametro del supporto della bobina in cm.? ", "3\n"},
        {"Lunghezza della bobina in cm.? ", "5\n"},
        {"Diametro del filo in mm.? ", ".8\n"},
        // A letter not offered is no answer: the question again, with a bell.
        {kRecalculate, "x\n"},
        {"\a" + std::string(kRecalculate), "\n"},
        {kSubMenu, "x\n"},
        // Nor is a line of two letters.
        {kMainMenu, "ab\n"},
        {"\aScelta (A, B, C, X)? ", "x\n"},
        {"In codice Morse: 7 3 D E Q X 0 T R P Q R T\r\nInvio per uscire ", "\n"},
    };
    Answers answer{p};
    for (const Step& s : steps) ASSERT_TRUE(answer(s.after, s.typed)) << s.typed;
    EXPECT_EQ(p.wait_exit(), 0);
    p.pump(50);
    const std::string& out = p.output();
    expect_plain_bytes(out);
    const std::vector<std::string> lines = lines_of(out);
    for (std::string_view want : {
             "TORVEX v.1.4",
             "MENU PRINCIPALE",
             "A)  Determina L e C per una determinata FR",
             "Frequenza di risonanza FR in kHZ? 7000",
             "Capacita' in parallelo in pF? 100",
             "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di 5.169388 \xC2\xB5H",
             "Calcola n. di spire per ottenere una induttanza di 5.169388 \xC2\xB5H",
             "Il numero di spire per ottenere l'induttanza voluta \xC3\xA8 17.52973",
             "Lo spazio tra le spire e' di 1.359385 mm",
             "Per ottenere la risonanza del circuito LC",
             "a 7000 kHZ necessita un C di 100 pF",
             "Il circuito LC parallelo risuona su una freq.",
             "di 7000.062 kHz, pari a una lunghezza d'onda di 42.85677 m.",
             // Two blanks: the text's own and the number's sign cell, as on the screen.
             "L'induttanza di questa bobina e' di  4.102564 \xC2\xB5H",
             "Il numero di spire per ottenere l'induttanza voluta \xC3\xA8 26.5623",
             "Lo spazio tra le spire e' di 1.12471 mm",
             "In codice Morse: 7 3 D E Q X 0 T R P Q R T",
         }) {
        EXPECT_TRUE(has_line(lines, want)) << want << "\n--- said:\n" << out;
    }
    // The line mended with Backspace reads as typed in the end, as the one typed without a slip.
    EXPECT_EQ(count_lines(lines, "Frequenza di risonanza FR in kHZ? 7000"), 2u);
    // Said once: the banner of the later screens.
    EXPECT_EQ(count_lines(lines, "QX0TRP@QX0BBS.IT TORVEX v.1.4"), 1u);
    // The sub-menus are named each of the three times they come, not on their calculations.
    EXPECT_EQ(count_lines(lines, "Determina L e C per una determinata FR"), 3u);
    EXPECT_EQ(count_lines(lines, "Calcolo della bobina"), 3u);
    // The line of two letters chose nothing: the sub-menu it began with did not come a fourth time.
    EXPECT_EQ(count_lines(lines, "A) Calcola L per un determinato valore di C"), 3u);
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
}

TEST(PlainFace, FatalReportIsALineThenThePromptLine) {
    PtyProgram p(plain_options("--screen-reader"));
    Answers answer{p};
    ASSERT_TRUE(answer(kMainMenu, "a\n"));
    ASSERT_TRUE(answer(kSubMenu, "a\n"));
    ASSERT_TRUE(answer("Frequenza di risonanza FR in kHZ? ", "0\n"));
    ASSERT_TRUE(answer("Capacita' in parallelo in pF? ", "100\n"));
    ASSERT_TRUE(answer("Premere un tasto per tornare al sistema", "\n"));
    EXPECT_EQ(p.wait_exit(), 1);
    p.pump(50);
    expect_plain_bytes(p.output());
    const std::vector<std::string> lines = lines_of(p.output());
    EXPECT_TRUE(has_line(lines, "Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028"))
        << p.output();
    EXPECT_TRUE(has_line(lines, "Premere un tasto per tornare al sistema")) << p.output();
}

TEST(PlainFace, InterruptIsALineOfItsOwn) {
    PtyProgram p(plain_options());
    Answers answer{p};
    ASSERT_TRUE(answer(kMainMenu, "b\n"));
    ASSERT_TRUE(answer("Capacita' in parallelo in pF? ", "70"));
    p.send("\x03"); // the terminal's interrupt character: SIGINT, as at a shell
    ASSERT_TRUE(answer("Premere un tasto per tornare al sistema", "\n"));
    EXPECT_EQ(p.wait_exit(), 130);
    p.pump(50);
    expect_plain_bytes(p.output());
    EXPECT_TRUE(has_line(lines_of(p.output()), "*Interruzione*")) << p.output();
}

// No key on the farewell: the program ends by itself after its ten seconds.
TEST(PlainFace, FarewellEndsAfterItsTimedWait) {
    PtyProgram p(plain_options());
    Answers answer{p};
    ASSERT_TRUE(answer(kMainMenu, "x\n"));
    ASSERT_TRUE(answer("Invio per uscire ", ""));
    const auto said = std::chrono::steady_clock::now();
    EXPECT_EQ(p.wait_exit(15000), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - said).count();
    std::printf("[ figures  ] the farewell ended after %.2f s\n", seconds);
    EXPECT_GT(seconds, 9.0);
    expect_plain_bytes(p.output());
}

} // namespace
} // namespace torvex::testing
