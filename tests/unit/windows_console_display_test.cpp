// The console display's writes, recorded.
// The sequence path, the one Windows 10 and 11 consoles get: the whole application runs on scripted
// keys, each frame it presents and each bell go to the console display with a recording writer, and
// the UTF-16 text written must be, write for write, what the terminal renderer makes of the same
// frames with the same abilities, the bells rung first in the next frame's write, as on a POSIX
// terminal. (Wine's console cannot show this path whole, so what it writes is settled here.)
// The cells path: its bells are BEL characters for the console to sound. Built for Windows only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "console/console.h"
#include "console/end_of_program.h"
#include "support/key_script.h"
#include "support/test_devices.h"
#include "terminal/screen_renderer.h"
#include "terminal/windows/console_display.h"
#include "terminal/windows/handle_io.h"

namespace torvex {
namespace {

using testing::CaptureDisplay;
using testing::FakeClock;
using testing::ScriptKeys;

// What the program would write on a POSIX terminal with the same abilities: every present one
// write, the bells since the last one first.
class ExpectedWrites {
public:
    explicit ExpectedWrites(const TerminalCaps& caps) : renderer_(caps) {
        renderer_.invalidate(caps.cursor_visibility); // the entering bytes hid the cursor
    }
    void present(const Frame& frame) {
        std::string out;
        out.swap(bells_);
        renderer_.render(frame, TermSize{}, out);
        if (!out.empty()) writes.push_back(utf16_of(out));
    }
    void bell() { bells_ += '\a'; }

    std::vector<std::wstring> writes;

private:
    ScreenRenderer renderer_;
    std::string bells_;
};

// The application's display: every present and bell to the console display under test and to the
// expectation alike (and to the capture, which the scripted keys read).
class Tee final : public CaptureDisplay {
public:
    Tee(ConsoleDisplay& console, ExpectedWrites& expected) : console_(console), expected_(expected) {}
    void present(const Frame& frame) override {
        CaptureDisplay::present(frame);
        console_.present(frame);
        expected_.present(frame);
    }
    void bell() override {
        CaptureDisplay::bell();
        console_.bell();
        expected_.bell();
    }

private:
    ConsoleDisplay& console_;
    ExpectedWrites& expected_;
};

struct Recording {
    std::vector<std::wstring> written;
    std::vector<std::wstring> expected;
    int status = -1;
};

// Runs the application on the keys of script, a millisecond apart.
Recording run_recorded(const TerminalCaps& caps, const char* script) {
    Recording run;
    ConsoleDisplay console(nullptr, OutputWay::Sequences, caps, [&run](std::wstring_view text) {
        run.written.emplace_back(text);
        return IoFailure{};
    });
    ExpectedWrites expected(caps);
    Tee display(console, expected);
    FakeClock clock;
    ScriptKeys keys(clock, display);
    std::int64_t at = clock.now_ns();
    for (const Key& k : testing::keys_of(script)) keys.push(k, at += 1'000'000);
    attach_console(keys, display, clock);
    try {
        run_application();
    } catch (const EndOfProgram& end) {
        run.status = end.status;
    }
    run.expected = expected.writes;
    return run;
}

TerminalCaps without_colour() {
    TerminalCaps caps = xterm_caps(ColourDepth::None);
    return caps;
}

// L for a C with the editing keys and a refused key (Up rings the bell), back out to the farewell.
constexpr const char* kCalculation = "aa123\\e7500\\{left}\\{left}\\{left}0\r\\{up}100\rnxxq";

TEST(WindowsSequencePath, WritesWhatTheTerminalRendererWrites) {
    struct Case {
        const char* name;
        TerminalCaps caps;
        const char* keys;
        int status;
    };
    const Case cases[] = {
        {"calculation", xterm_caps(ColourDepth::TrueColour), kCalculation, 0},
        // The fatal report after a division by zero, and its closing key.
        {"fatal report", xterm_caps(ColourDepth::TrueColour), "aa0\r100\rz", 1},
        // Ctrl+C during an entry.
        {"interrupt", xterm_caps(ColourDepth::TrueColour), "b42\\^Cz", 130},
        // NO_COLOR, and a console that has only 256 colours.
        {"no colour", without_colour(), kCalculation, 0},
        {"256 colours", xterm_caps(ColourDepth::Indexed256), kCalculation, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Recording run = run_recorded(c.caps, c.keys);
        EXPECT_EQ(run.status, c.status);
        ASSERT_GT(run.written.size(), 3u);
        ASSERT_EQ(run.written.size(), run.expected.size());
        for (std::size_t i = 0; i < run.written.size(); ++i)
            EXPECT_EQ(run.written[i], run.expected[i]) << "write " << i;
    }
}

// The Italian letters and the glyphs of code page 437 reach the console as the characters
// themselves, not as their UTF-8 bytes, and a bell is the BEL character.
TEST(WindowsSequencePath, TextIsUtf16) {
    const Recording run = run_recorded(xterm_caps(ColourDepth::TrueColour), kCalculation);
    std::wstring all;
    for (const std::wstring& w : run.written) all += w;
    EXPECT_NE(all.find(L"La trappola per antenne \u00e8 un circuito LC parallelo."), std::wstring::npos);
    EXPECT_NE(all.find(L"\u2591\u2591"), std::wstring::npos); // the light shade of the title box
    EXPECT_NE(all.find(L"5.169388 \u00b5H"), std::wstring::npos);
    EXPECT_NE(all.find(L'\a'), std::wstring::npos);
    for (wchar_t ch : all) EXPECT_NE(ch, L'\xfffd');
}

// On cells the frame goes by the console's cell calls; the bells rung since the last frame are
// written before it, as BEL characters that a console in processed output sounds itself, and one
// rung after the last frame still leaves when the console is given back.
TEST(WindowsCellsPath, RingsTheConsolesOwnBell) {
    std::vector<std::wstring> written;
    ConsoleDisplay console(nullptr, OutputWay::Cells, xterm_caps(ColourDepth::TrueColour),
                           [&](std::wstring_view text) {
                               written.emplace_back(text);
                               return IoFailure{};
                           });
    const Frame frame;
    console.present(frame);
    EXPECT_TRUE(written.empty());
    console.bell();
    console.bell();
    EXPECT_TRUE(written.empty()); // with the next frame
    console.present(frame);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], L"\a\a");
    console.bell();
    console.restore();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1], L"\a");
}

} // namespace
} // namespace torvex
