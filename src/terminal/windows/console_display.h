#pragma once
// The display on a console: the terminal sequences that the console processes, drawn from the frames
// by difference, one write a frame; a change of the window's size is followed with a full redraw.
#include <string>

#include "terminal/interfaces.h"
#include "terminal/screen_renderer.h"
#include "terminal/windows/win32.h"

namespace torvex {

// The size of the console window of out; 80x25 when it does not say.
TermSize query_console_size(HANDLE out);

class ConsoleDisplay final : public Display {
public:
    // Writes to the console output out; the console has been taken over (take_over_output).
    ConsoleDisplay(HANDLE out, ColourDepth depth);
    ~ConsoleDisplay() override;
    ConsoleDisplay(const ConsoleDisplay&) = delete;
    ConsoleDisplay& operator=(const ConsoleDisplay&) = delete;

    void present(const Frame& frame) override;
    void stream_char(std::uint8_t) override {}
    void stream_line_end() override {}
    void bell() override;
    void restore() override;
    bool is_stream() const override { return false; }

    // The window's size may have changed: the size asked again and the last frame drawn in full.
    void refresh();

private:
    void draw(const Frame& frame);

    HANDLE out_;
    ScreenRenderer renderer_;
    TermSize size_;
    std::string bytes_;
    Frame last_{};
    bool have_last_ = false;
    bool left_ = false;
};

} // namespace torvex
