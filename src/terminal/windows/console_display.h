#pragma once
// The display on a console: the frames drawn by difference, as terminal sequences in one write a frame
// where the console processes them, else as cells; after a change of the window's size the next frame
// is drawn in full.
#include <string>

#include "terminal/interfaces.h"
#include "terminal/screen_renderer.h"
#include "terminal/windows/console_cells.h"
#include "terminal/windows/console_session.h"
#include "terminal/windows/win32.h"

namespace torvex {

// The size of the console window of out; 80x25 when it does not say.
TermSize query_console_size(HANDLE out);

class ConsoleDisplay final : public Display {
public:
    // Writes to the console output out, which take_over_output took over the way given.
    ConsoleDisplay(HANDLE out, OutputWay way, TerminalCaps caps);
    ~ConsoleDisplay() override;
    ConsoleDisplay(const ConsoleDisplay&) = delete;
    ConsoleDisplay& operator=(const ConsoleDisplay&) = delete;

    void present(const Frame& frame) override;
    void bell() override;
    // The size asked again; the console has no stop to come back from.
    void screen_changed(bool resumed) override;
    void restore() override;
    IoFailure write_failure() const override { return failure_; }
    void leave_note(std::string_view utf8_line) override;

private:
    // Writes bytes unless a write has failed before; records the first failure.
    void send(std::string_view bytes);

    HANDLE out_;
    OutputWay way_;
    ScreenRenderer renderer_;
    ConsoleCells cells_;
    TermSize size_;
    std::string bytes_;
    bool left_ = false;
    IoFailure failure_;
};

} // namespace torvex
