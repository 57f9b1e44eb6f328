// The terminal display's bytes read back by an independent terminal emulator: what is drawn, how
// little a change costs, the colour reductions, the sizes, the glyphs and the way out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "terminal/posix/terminal_display.h"
#include "term/screen_rows.h"
#include "term/vt_screen.h"

namespace torvex::testing {
namespace {

using testing::Colour;
using testing::VtScreen;

// A display writing into a memory file whose new bytes are fed to a VtScreen of the same size.
class Rig {
public:
    explicit Rig(ColourDepth depth, TermSize size = {}) : Rig(xterm_caps(depth), size) {}
    explicit Rig(TerminalCaps caps, TermSize size = {})
        : size_(size), vt_(size.rows, size.cols), fd_(::memfd_create("display", 0)),
          display_(
              fd_, [this] { return size_; }, std::move(caps)) {
        display_.start();
        start_bytes_ = take();
    }
    ~Rig() { ::close(fd_); }

    std::string take() {
        const off_t end = ::lseek(fd_, 0, SEEK_END);
        std::string bytes(static_cast<std::size_t>(end - read_), '\0');
        EXPECT_EQ(::pread(fd_, bytes.data(), bytes.size(), read_), static_cast<ssize_t>(bytes.size()));
        read_ = end;
        vt_.feed(bytes);
        return bytes;
    }
    std::string present(const Frame& f) {
        last_ = f;
        display_.present(f);
        return take();
    }
    // As the console answers a resize: the display told, then the same frame presented again.
    void resize(TermSize size) {
        size_ = size;
        vt_.resize(size.rows, size.cols);
        display_.screen_changed(false);
        present(last_);
    }
    TerminalDisplay& display() { return display_; }
    const std::string& start_bytes() const { return start_bytes_; }
    VtScreen& vt() { return vt_; }

private:
    TermSize size_;
    VtScreen vt_;
    int fd_;
    off_t read_ = 0;
    TerminalDisplay display_;
    std::string start_bytes_;
    Frame last_{};
};

void put(Frame& f, int row, int col, std::string_view cp437, std::uint8_t fg) {
    for (char ch : cp437) {
        f.at(row, col).ch = static_cast<std::uint8_t>(ch);
        f.at(row, col++).fg = fg;
    }
}

// Mode 9 as the program runs it: light cyan on slot 0 = 17, with box drawing and accents.
Frame running_frame() {
    Frame f;
    f.mode = 9;
    f.slots = kDefaultSlots;
    f.slots[0] = 17;
    for (auto& c : f.cells) c = Cell{' ', 11, 0};
    put(f, 1, 11, "\xC9\xCD\xCD\xCD\xBB", 11);
    put(f, 2, 11, "\xBA Calcolo \xBA  La trappola \x8A un circuito LC", 11);
    put(f, 3, 20, "\xB0\xB1\xB2 L = 12.5 \xE6H", 11);
    put(f, 25, 71, "0123456789", 11);
    return f;
}

// The rows of the running frame as the terminal must show them.
std::string running_row(int row) {
    switch (row) {
    case 1: return full_row("          ╔═══╗");
    case 2: return full_row("          ║ Calcolo ║  La trappola è un circuito LC");
    case 3: return full_row("                   ░▒▓ L = 12.5 µH");
    case 25: return full_row(std::string(70, ' ') + "0123456789");
    default: return full_row("");
    }
}

constexpr Colour kLightCyan{85, 255, 255};
constexpr Colour kMixedBlue{0, 85, 170};

TEST(TerminalDisplay, FirstFrameReadsBackWithItsColours) {
    Rig rig(ColourDepth::TrueColour);
    const Frame f = running_frame();
    const std::string bytes = rig.present(f);
    for (int r = 1; r <= kRows; ++r) EXPECT_EQ(rig.vt().row(r), running_row(r)) << "row " << r;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) ASSERT_EQ(rig.vt().bg(r, c), kMixedBlue) << r << "," << c;
    EXPECT_EQ(rig.vt().fg(2, 11), kLightCyan);
    EXPECT_EQ(rig.vt().fg(25, 80), kLightCyan);
    EXPECT_TRUE(rig.vt().alt_screen());
    EXPECT_FALSE(rig.vt().cursor_visible());
    // One colour pair for the whole screen: the colours are set once.
    EXPECT_EQ(bytes.find("38;2;", bytes.find("38;2;") + 1), std::string::npos);
    std::printf("[ figures  ] first frame %zu bytes\n", bytes.size());
}

TEST(TerminalDisplay, OneChangedCellCostsAFewBytes) {
    Rig rig(ColourDepth::TrueColour);
    Frame f = running_frame();
    rig.present(f);
    EXPECT_EQ(rig.present(f), "") << "an unchanged frame sends nothing";
    f.at(12, 40).ch = 'Q';
    const std::string bytes = rig.present(f);
    EXPECT_EQ(bytes, "\x1b[12;40HQ");
    EXPECT_EQ(rig.vt().text_at(12, 40), "Q");
    EXPECT_EQ(rig.vt().fg(12, 40), kLightCyan);
    // Two changes apart on one row: the first right where the cursor stands, the next by its column.
    f.at(12, 41).ch = 'R';
    f.at(12, 60).ch = 'S';
    EXPECT_EQ(rig.present(f), "R\x1b[60GS");
    // Two cells apart: the one between is written again, cheaper than a move.
    f.at(12, 61).ch = 'T';
    f.at(12, 63).ch = 'U';
    EXPECT_EQ(rig.present(f), "T U");
    // Further down: line feeds keep the column.
    f.at(14, 64).ch = 'V';
    EXPECT_EQ(rig.present(f), "\n\nV");
    for (int c = 60; c <= 63; ++c) EXPECT_EQ(rig.vt().text_at(12, c), std::string(1, "ST U"[c - 60]));
    EXPECT_EQ(rig.vt().text_at(14, 64), "V");
}

TEST(TerminalDisplay, NewSlot0RepaintsEveryCell) {
    Rig rig(ColourDepth::TrueColour);
    Frame f = running_frame();
    rig.present(f);
    f.slots[0] = 4; // red
    const std::string bytes = rig.present(f);
    // Cleared in the new background, then only the glyphs again.
    EXPECT_LT(bytes.size(), std::size_t{400});
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            ASSERT_EQ(rig.vt().bg(r, c), (Colour{170, 0, 0})) << r << "," << c;
    EXPECT_EQ(rig.vt().row(2), running_row(2));
}

TEST(TerminalDisplay, EveryCodeIsAGlyphAndNoControlByteIsSent) {
    Rig rig(ColourDepth::TrueColour);
    Frame f = running_frame();
    for (int code = 0; code < 256; ++code) f.cells[code].ch = static_cast<std::uint8_t>(code);
    const std::string bytes = rig.present(f);
    // Besides the escape sequences only the moves: carriage return and line feed.
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        ASSERT_TRUE(b >= 0x20 || b == 0x1b || b == '\r' || b == '\n') << "control byte " << int(b);
    }
    EXPECT_EQ(bytes.find("\xEF\xB8\x8F"), std::string::npos) << "no emoji selector";
    // Codes 0 to 255 in order, 80 to a row: 0 is drawn blank and 255 as a no-break space.
    const std::string want[] = {
        R"x( ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNO)x",
        R"x(PQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ)x",
        R"x(áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩)x",
        full_row("≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"),
    };
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(rig.vt().row(r), want[r - 1]) << "row " << r;
}

// The repeat sequence carries its character as one byte: only runs of printable ASCII are repeated,
// and box and shade runs are written out (libvterm repeats anything, so the bytes are what shows it).
TEST(TerminalDisplay, RepeatsOnlyPrintableAscii) {
    TerminalCaps caps = xterm_caps(ColourDepth::TrueColour);
    caps.repeat = true;
    Rig rig(caps);
    Frame f = running_frame();
    put(f, 5, 1, std::string(30, '\xCD'), 11);                        // ═
    put(f, 6, 1, std::string(30, '\xB1'), 11);                        // ▒
    put(f, 7, 1, std::string(30, '-') + std::string(30, '\xFA'), 11); // then ·
    const std::string bytes = rig.present(f);
    auto times = [](std::string_view glyph, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += glyph;
        return r;
    };
    EXPECT_EQ(rig.vt().row(5), full_row(times("═", 30)));
    EXPECT_EQ(rig.vt().row(6), full_row(times("▒", 30)));
    EXPECT_EQ(rig.vt().row(7), full_row(times("-", 30) + times("·", 30)));
    std::size_t repeats = 0;
    for (std::size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
        std::size_t end = at + 2;
        while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[end]))) ++end;
        if (end >= bytes.size() || bytes[end] != 'b') continue;
        ++repeats;
        ASSERT_GT(at, 0u);
        const auto before = static_cast<unsigned char>(bytes[at - 1]);
        EXPECT_TRUE(before >= 0x20 && before < 0x7F) << "repeat after byte " << int(before);
    }
    EXPECT_EQ(repeats, 1u) << "the run of '-' only";
}

TEST(ColourReduction, Nearest256UsesCubeOrGreyRamp) {
    struct Case {
        Rgb in;
        int want;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 0, 0}, 16},       {{255, 255, 255}, 231}, {{0, 85, 170}, 25},  {{85, 255, 255}, 87},
        {{170, 85, 0}, 130},   {{85, 85, 85}, 240},    {{170, 170, 170}, 248}, {{255, 85, 85}, 203},
        {{128, 128, 128}, 244}, {{95, 135, 175}, 67},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(nearest_256(c.in), c.want) << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b);
    std::set<int> seen;
    for (int v = 0; v < 64; ++v) seen.insert(nearest_256(ega_rgb(static_cast<std::uint8_t>(v))));
    EXPECT_EQ(seen.size(), 64u) << "the 64 EGA colours stay apart";
}

TEST(ColourReduction, Ansi16SwapsRedAndBlueAndKeepsBright) {
    // PC colour number -> ANSI number: bit 0 (blue) and bit 2 (red) change places.
    const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(nearest_ansi16(ega_rgb(kDefaultSlots[pc])), want[pc]) << pc;
    EXPECT_EQ(nearest_ansi16({0, 85, 170}), 4) << "the mixed blue of the running screen";
}

TEST(ColourReduction, DepthFromTheEnvironment) {
    struct Case {
        const char* colorterm;
        const char* term;
        ColourDepth want;
    };
    // clang-format off
    const Case cases[] = {
        {"truecolor", "xterm", ColourDepth::TrueColour},  {"24bit", nullptr, ColourDepth::TrueColour},
        {nullptr, "xterm-256color", ColourDepth::Indexed256}, {"", "screen-256color", ColourDepth::Indexed256},
        {nullptr, "xterm", ColourDepth::Ansi16},          {nullptr, nullptr, ColourDepth::Ansi16},
        {"yes", "linux", ColourDepth::Ansi16},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(detect_colour_depth(c.colorterm, c.term), c.want) << c.term;
}

TEST(TerminalDisplay, IndexedAndAnsiColoursReachTheTerminal) {
    Rig rig256(ColourDepth::Indexed256);
    const Frame f = running_frame();
    rig256.present(f);
    EXPECT_EQ(rig256.vt().fg(2, 11).index, 87);
    EXPECT_EQ(rig256.vt().bg(2, 11).index, 25);

    Rig rig16(ColourDepth::Ansi16);
    Frame m0;
    m0.mode = 0;
    for (auto& c : m0.cells) c = Cell{'x', 14, 1}; // yellow on blue
    m0.at(1, 1) = Cell{'r', 4, 6};                 // red on brown
    const std::string bytes = rig16.present(m0);
    EXPECT_EQ(rig16.vt().fg(2, 2).index, 11);
    EXPECT_EQ(rig16.vt().bg(2, 2).index, 4);
    EXPECT_EQ(rig16.vt().fg(1, 1).index, 1);
    EXPECT_EQ(rig16.vt().bg(1, 1).index, 3);
    EXPECT_EQ(bytes.find("\x1b[1m"), std::string::npos) << "bright is not bold";
}

TEST(TerminalDisplay, BlinkingForegroundOfMode0) {
    Rig rig(ColourDepth::TrueColour);
    Frame f;
    f.mode = 0;
    put(f, 5, 1, "ab", 7);
    put(f, 5, 3, "cd", 16 + 12);
    rig.present(f);
    EXPECT_FALSE(rig.vt().blink(5, 2));
    EXPECT_TRUE(rig.vt().blink(5, 3));
    EXPECT_EQ(rig.vt().fg(5, 3), (Colour{255, 85, 85}));
    f.at(5, 3).fg = 12; // no longer blinking
    rig.present(f);
    EXPECT_FALSE(rig.vt().blink(5, 3));
}

TEST(TerminalDisplay, EntryCursorShownWithItsShapeThenHidden) {
    Rig rig(ColourDepth::TrueColour);
    Frame f = running_frame();
    f.cursor_visible = true;
    f.cursor_shape = CursorShape::Underline;
    f.cursor_row = 7;
    f.cursor_col = 33;
    rig.present(f);
    EXPECT_TRUE(rig.vt().cursor_visible());
    EXPECT_EQ(rig.vt().cursor_shape(), 2); // underline
    EXPECT_FALSE(rig.vt().cursor_blinks());
    EXPECT_EQ(rig.vt().cursor_row(), 7);
    EXPECT_EQ(rig.vt().cursor_col(), 33);
    f.at(7, 33).ch = '5';
    f.cursor_col = 34;
    f.cursor_shape = CursorShape::Block;
    rig.present(f);
    EXPECT_EQ(rig.vt().cursor_shape(), 1); // block
    EXPECT_EQ(rig.vt().cursor_col(), 34);
    f.cursor_visible = false;
    rig.present(f);
    EXPECT_FALSE(rig.vt().cursor_visible());
}

TEST(TerminalDisplay, Rows24LeaveOutRow25) {
    Rig rig(ColourDepth::TrueColour, {80, 24});
    const Frame f = running_frame();
    const std::string bytes = rig.present(f);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.vt().row(r), running_row(r)) << "row " << r;
    EXPECT_EQ(bytes.find("0123456789"), std::string::npos);
    EXPECT_EQ(bytes.find("\x1b[25"), std::string::npos);
}

TEST(TerminalDisplay, LargerTerminalShowsTheScreenAtTopLeft) {
    Rig rig(ColourDepth::TrueColour, {100, 30});
    const Frame f = running_frame();
    rig.present(f);
    EXPECT_EQ(rig.vt().row(2).substr(0, running_row(2).size()), running_row(2));
    EXPECT_EQ(rig.vt().text_at(25, 80), "9");
    EXPECT_EQ(rig.vt().text_at(26, 1), " ");
    EXPECT_NE(rig.vt().bg(26, 1), kMixedBlue);
    EXPECT_NE(rig.vt().bg(2, 81), kMixedBlue);
}

TEST(TerminalDisplay, TooSmallShowsTheNoticeUntilLargeEnough) {
    set_too_small_notice(
        "Finestra troppo piccola: servono almeno 80 colonne per 24 righe"); // the console's words
    Rig rig(ColourDepth::TrueColour, {70, 20});
    const Frame f = running_frame();
    rig.present(f);
    EXPECT_EQ(rig.vt().row(10), "   Finestra troppo piccola: servono almeno 80 colonne per 24 righe    ");
    EXPECT_EQ(rig.present(f), "") << "the notice stays put";
    rig.resize({40, 10}); // narrower than the notice: its two halves, each centred
    EXPECT_EQ(rig.vt().row(5), std::string(8, ' ') + "Finestra troppo piccola:" + std::string(8, ' '));
    EXPECT_EQ(rig.vt().row(6), " servono almeno 80 colonne per 24 righe ");
    rig.resize({20, 10});
    EXPECT_EQ(rig.vt().row(4), "  Finestra troppo   ");
    EXPECT_EQ(rig.vt().row(7), "colonne per 24 righe");
    rig.resize({80, 25});
    for (int r = 1; r <= kRows; ++r) EXPECT_EQ(rig.vt().row(r), running_row(r)) << "row " << r;
    EXPECT_EQ(rig.vt().bg(20, 1), kMixedBlue);
}

TEST(TerminalDisplay, EntersAndLeavesTheAlternateScreenOnce) {
    Rig rig(ColourDepth::TrueColour);
    EXPECT_EQ(rig.start_bytes(), "\x1b[?1049h\x1b[?25l\x1b[?7l");
    Frame f = running_frame();
    f.cursor_visible = true;
    f.cursor_shape = CursorShape::Underline;
    rig.present(f);
    // Bells go out with the next frame, in the same write, and before the way out.
    rig.display().bell();
    rig.display().bell();
    EXPECT_EQ(rig.take(), "");
    EXPECT_EQ(rig.present(f), "\a\a");
    EXPECT_EQ(rig.vt().bells(), 2);
    rig.display().bell();
    rig.display().restore();
    // The shape given back, the screen cleared (for a terminal that ignores the alternate one), the
    // normal screen.
    EXPECT_EQ(rig.take(), "\a\x1b[0 q\x1b[0m\x1b[H\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l");
    EXPECT_FALSE(rig.vt().alt_screen());
    EXPECT_TRUE(rig.vt().cursor_visible());
    rig.display().restore();
    rig.display().present(f);
    EXPECT_EQ(rig.take(), "") << "nothing after the way out";
    EXPECT_FALSE(rig.display().keeps_last_frame()) << "the closing frame is not drawn";

    Rig hidden(ColourDepth::TrueColour);
    (void)hidden.start_bytes();
    hidden.present(running_frame());
    hidden.display().restore();
    EXPECT_EQ(hidden.take(), "\x1b[0m\x1b[H\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l")
        << "a shape never set is left alone";
}

} // namespace
} // namespace torvex::testing
