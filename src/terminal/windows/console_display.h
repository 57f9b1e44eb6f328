#pragma once
// The display on a console: the frames drawn by difference, as terminal sequences in one write a frame
// where the console processes them, else as cells; after a change of the window's size the next frame
// is drawn in full.
#include <functional>
#include <string>
#include <string_view>

#include "terminal/screen_display.h"
#include "terminal/windows/console_cells.h"
#include "terminal/windows/console_session.h"
#include "terminal/windows/win32.h"

namespace torvex {

// The size of the console window of out; 80x25 when it does not say.
TermSize query_console_size(HANDLE out);

// How the sequences reach the console: WriteConsoleW on its output, or a test's recorder.
using ConsoleWriter = std::function<IoFailure(std::wstring_view utf16)>;

class ConsoleDisplay final : public ScreenDisplay {
public:
    // Writes to the console output out, which take_over_output took over the way given; the
    // sequences through writer when one is given.
    ConsoleDisplay(HANDLE out, OutputWay way, TerminalCaps caps, ConsoleWriter writer = {});
    ~ConsoleDisplay() override;

    // The size asked again; the console has no stop to come back from.
    void screen_changed(bool resumed) override;
    void leave_note(std::string_view utf8_line) override;
    bool shows_notice() const override {
        return way_ == OutputWay::Sequences ? ScreenDisplay::shows_notice() : cells_.shows_notice();
    }

private:
    // The bytes of a present as UTF-16 through the writer.
    IoFailure write(std::string_view bytes) override;
    TermSize screen_size() override { return query_console_size(out_); }
    // On cells the bells are the console's own (processed output sounds a BEL), the cells written
    // after them.
    void draw(const Frame& frame, TermSize size, std::string& out) override;
    void give_back(std::string& out) override;

    HANDLE out_;
    OutputWay way_;
    ConsoleCells cells_;
    ConsoleWriter writer_;
};

} // namespace torvex
