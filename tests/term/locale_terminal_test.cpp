// The program in a locale whose character set is not UTF-8, on a terminal that reads that set: boxes
// and shades through the terminal's alternate character set, letters as the set's own bytes or ASCII
// stand-ins, never a byte of another set, and keys typed in the set.
#include <gtest/gtest.h>

#include <clocale>
#include <map>

#include "term/term_support.h"

namespace torvex::testing {
namespace {

constexpr const char* kLatin1 = "it_IT.ISO-8859-1";

bool locale_installed(const char* name) {
    const char* saved = std::setlocale(LC_CTYPE, nullptr);
    const std::string keep = saved ? saved : "C";
    const bool ok = std::setlocale(LC_CTYPE, name) != nullptr;
    std::setlocale(LC_CTYPE, keep.c_str());
    return ok;
}

// A row as the terminal shows it when the program draws in a set without box drawing: the lines
// through the alternate set (single lines, the shades as its checkerboard), and in ASCII the letters
// without their accents.
std::string as_drawn(std::string_view utf8_row, bool latin1) {
    static const std::map<std::string, std::string> kAlternate = {
        {"╔", "┌"}, {"╗", "┐"}, {"╚", "└"}, {"╝", "┘"}, {"═", "─"},
        {"║", "│"}, {"░", "▒"}, {"▒", "▒"}, {"▓", "▒"}, {"∙", "·"}};
    static const std::map<std::string, std::string> kAscii = {{"è", "e"}, {"µ", "u"}, {"∙", "·"}};
    std::string out;
    for (std::size_t i = 0; i < utf8_row.size();) {
        std::size_t n = 1;
        while (i + n < utf8_row.size() && (static_cast<unsigned char>(utf8_row[i + n]) & 0xC0) == 0x80) ++n;
        const std::string ch(utf8_row.substr(i, n));
        i += n;
        if (auto a = kAlternate.find(ch); a != kAlternate.end()) out += a->second;
        else if (auto b = kAscii.find(ch); !latin1 && b != kAscii.end()) out += b->second;
        else out += ch;
    }
    return out;
}

struct Sent {
    std::string stray; // what was sent outside the sequences that is not a character of the set
    int alternate_runs = 0;
};

// Goes through the bytes as the terminal reads them: escape sequences, the switches into the
// alternate set and back, and the characters in between.
Sent look_at(const std::string& out, std::string_view acs_on, std::string_view acs_off, bool latin1) {
    Sent s;
    bool alternate = false;
    for (std::size_t i = 0; i < out.size();) {
        if (out.compare(i, acs_on.size(), acs_on) == 0) {
            alternate = true, ++s.alternate_runs, i += acs_on.size();
            continue;
        }
        if (out.compare(i, acs_off.size(), acs_off) == 0) {
            alternate = false, i += acs_off.size();
            continue;
        }
        const auto b = static_cast<unsigned char>(out[i]);
        if (b == 0x1b && i + 1 < out.size() && out[i + 1] == '[') { // CSI ... final
            i += 2;
            while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7e)) ++i;
            ++i;
            continue;
        }
        if (b == 0x1b) { // ESC and one more, or a character set designation
            i += out.compare(i + 1, 1, "(") == 0 || out.compare(i + 1, 1, ")") == 0 ? 3 : 2;
            continue;
        }
        const bool fine = b < 0x80 ? true : !alternate && latin1 && b >= 0xA0;
        if (!fine) s.stray += std::to_string(b) + " ";
        ++i;
    }
    return s;
}

struct Case {
    const char* lang;
    const char* term;
    bool latin1;
    std::string_view acs_on, acs_off;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << "LANG=" << c.lang << " TERM=" << c.term; }
};

class NotUtf8 : public ::testing::TestWithParam<Case> {};

TEST_P(NotUtf8, DrawsInTheSetAndTakesItsKeys) {
    const Case c = GetParam();
    if (!locale_installed(c.lang))
        GTEST_SKIP() << c.lang << " is not installed (localedef -i it_IT -f ISO-8859-1)";
    PtyProgram p({.term = c.term, .colorterm = nullptr, .lang = c.lang, .utf8 = false});
    const auto want = first_screen();
    ASSERT_TRUE(p.wait_until([&](const VtScreen& s) {
        for (int r = 1; r <= 25; ++r)
            if (s.row(r) != as_drawn(want[r - 1], c.latin1)) return false;
        return true;
    })) << c.term
        << " " << c.lang << ":\n"
        << [&] {
               std::string d;
               for (int r = 1; r <= 25; ++r)
                   if (p.screen().row(r) != as_drawn(want[r - 1], c.latin1))
                       d += "shown  |" + p.screen().row(r) + "|\nwanted |" + as_drawn(want[r - 1], c.latin1) +
                            "|\n";
               return d;
           }();

    // A whole calculation; at the first prompt an è typed as the set has it (nothing in ASCII), then
    // taken away again.
    ASSERT_TRUE(wait_for_text(p, "MENU PRINCIPALE"));
    p.send("a");
    ASSERT_TRUE(wait_for_text(p, "A) Calcola L per un determinato valore di C"));
    p.send("a");
    ASSERT_TRUE(wait_for_text(p, std::string(kFrPrompt)));
    const int row = find_row(p.screen(), kFrPrompt);
    p.send("7000\xE8");
    const std::string typed = std::string(kFrPrompt) + (c.latin1 ? "7000è" : "7000");
    EXPECT_TRUE(p.wait_for_row(row, full_row(typed))) << p.screen().row(row);
    if (c.latin1) p.send("\x7f");
    p.send("\r");
    ASSERT_TRUE(wait_for_text(p, std::string(kCPrompt)));
    p.send("100\r");
    ASSERT_TRUE(wait_for_text(p, "Vuoi calcolare la bobina? (S/N)"));
    EXPECT_EQ(p.screen().row(row + 3), full_row(c.latin1 ? " 5.169388 µH" : " 5.169388 uH"));
    // Out through the sub-menu, the main menu and the farewell screen.
    const std::pair<const char*, std::string> steps[] = {
        {"n", "X) torna al menu precedente"}, {"x", "MENU PRINCIPALE"}, {"x", as_drawn("∙∙∙--", c.latin1)}};
    for (const auto& [key, next] : steps) {
        p.send(key);
        ASSERT_TRUE(wait_for_text(p, next)) << "no \"" << next << "\" after " << key;
    }
    p.send(" ");
    EXPECT_EQ(p.wait_exit(), 0);

    const Sent sent = look_at(p.output(), c.acs_on, c.acs_off, c.latin1);
    EXPECT_EQ(sent.stray, "") << "bytes that are no character of " << c.lang;
    EXPECT_GT(sent.alternate_runs, 0) << "boxes through the alternate character set";
    EXPECT_FALSE(p.screen().alt_screen());
}

INSTANTIATE_TEST_SUITE_P(Locales, NotUtf8,
                         ::testing::Values(Case{kLatin1, "xterm", true, "\x1b(0", "\x1b(B"},
                                           Case{"C", "xterm", false, "\x1b(0", "\x1b(B"},
                                           Case{"C", "linux", false, "\x0e", "\x0f"}),
                         [](const auto& info) {
                             return std::string(info.param.latin1 ? "Latin1_" : "C_") + info.param.term;
                         });

// Text written as lines (the plain face, and the transcript of a terminal that cannot place the
// cursor) in a locale of another set: its letters in that set, stand-ins for the rest, never a byte
// of UTF-8. The plain face's lines are text for the system's tools, piped as well.
struct TextCase {
    const char* lang;
    bool latin1;
    bool plain;         // --plain; else TERM=dumb
    bool piped = false; // standard output a pipe
    friend void PrintTo(const TextCase& c, std::ostream* os) {
        *os << "LANG=" << c.lang << (c.plain ? " --plain" : " TERM=dumb") << (c.piped ? " | cat" : "");
    }
};

class TextNotUtf8 : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextNotUtf8, LinesAreInTheSet) {
    const TextCase c = GetParam();
    if (!locale_installed(c.lang))
        GTEST_SKIP() << c.lang << " is not installed (localedef -i it_IT -f ISO-8859-1)";
    PtyOptions o{.term = c.plain ? "xterm" : "dumb",
                 .colorterm = nullptr,
                 .lang = c.lang,
                 .utf8 = false,
                 .screen_to_pipe = c.piped};
    if (c.plain) o.command = {TORVEX_BINARY, "--plain"};
    PtyProgram p(o);
    const std::string& out = c.piped ? p.stream_output() : p.output();
    std::size_t seen = 0;
    const auto said = [&](std::string_view text) {
        std::size_t at = std::string::npos;
        p.wait_until([&](const VtScreen&) { return (at = out.find(text, seen)) != std::string::npos; });
        if (at == std::string::npos) return false;
        seen = at + text.size();
        return true;
    };
    const std::string_view e_grave = c.latin1 ? "\xE8" : "e";
    const std::string_view micro = c.latin1 ? "\xB5" : "u";
    const std::pair<std::string, const char*> steps[] = {
        {"La trappola per antenne " + std::string(e_grave) + " un circuito LC parallelo.", ""},
        {"MENU PRINCIPALE", "a\n"},
        {"A) Calcola L per un determinato valore di C", "a\n"},
        {"Frequenza di risonanza FR in kHZ? ", "7000\n"},
        {"Capacita' in parallelo in pF? ", "100\n"},
        {"5.169388 " + std::string(micro) + "H", ""},
        {"Vuoi calcolare la bobina? (S/N)", "n\n"},
        {"X) torna al menu precedente", "x\n"},
        {"X)  Esci dal programma", "x\n"},
        {c.plain ? "In codice Morse: 7 3 D E" : (c.latin1 ? "--\xB7\xB7\xB7 \xB7\xB7\xB7--" : "--... ...--"),
         "\n"},
    };
    for (const auto& [text, typed] : steps) {
        ASSERT_TRUE(said(text)) << "never said: " << text << "\n" << out.substr(seen);
        p.send(typed);
    }
    EXPECT_EQ(p.wait_exit(), 0);
    std::string stray;
    for (unsigned char b : out)
        if (b == 0x1b || (b >= 0x80 && !(c.latin1 && b >= 0xA0))) stray += std::to_string(b) + " ";
    EXPECT_EQ(stray, "") << "bytes that are no character of " << c.lang;
}

INSTANTIATE_TEST_SUITE_P(Locales, TextNotUtf8,
                         ::testing::Values(TextCase{kLatin1, true, true}, TextCase{kLatin1, true, false},
                                           TextCase{kLatin1, true, true, true}, TextCase{"C", false, true},
                                           TextCase{"C", false, false}),
                         [](const auto& info) {
                             return std::string(info.param.latin1 ? "Latin1_" : "C_") +
                                    (info.param.plain ? "plain" : "dumb") +
                                    (info.param.piped ? "_piped" : "");
                         });

} // namespace
} // namespace torvex::testing
