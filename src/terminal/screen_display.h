#pragma once
// What every screen display shares: the renderer that draws a frame by difference, the buffer of one
// present, the bells kept for it and the first failed write. A platform supplies how to write the
// bytes and how big the screen is, and whatever it does on entering and leaving.
#include <string>
#include <string_view>

#include "terminal/interfaces.h"
#include "terminal/screen_renderer.h"
#include "terminal/terminal_caps.h"

namespace torvex {

class ScreenDisplay : public Display {
public:
    ScreenDisplay(const ScreenDisplay&) = delete;
    ScreenDisplay& operator=(const ScreenDisplay&) = delete;

    // One write: the bells rung since the last present, what the platform puts first, the frame.
    void present(const Frame& frame) final;
    void bell() final;
    // The size is asked again and the next present draws everything.
    void screen_changed(bool resumed) override;
    // The bells still kept go out, then the platform gives the screen back; once only.
    void restore() final;
    IoFailure write_failure() const final { return failure_; }
    bool shows_notice() const override { return renderer_.showing_notice(); }

protected:
    ScreenDisplay(TerminalCaps caps, TermSize size);

    // How the platform writes bytes, and how a write failed.
    virtual IoFailure write(std::string_view bytes) = 0;
    // How big the screen is now.
    virtual TermSize screen_size() = 0;
    // Called before each present (a platform that enters its screen lazily does it here).
    virtual void before_present() {}
    // Draws frame on a screen of size into out: by default the renderer's bytes.
    virtual void draw(const Frame& frame, TermSize size, std::string& out) {
        renderer_.render(frame, size, out);
    }
    // Gives the screen back, after out (the bells still kept) is written by it: by default out is
    // written and nothing else is done.
    virtual void give_back(std::string& out) { send(out); }

    // Writes bytes unless a write has failed before; records the first failure.
    void send(std::string_view bytes);
    // Bytes that go first in the next present (entering the screen again after a stop).
    void put_first(std::string_view bytes) { first_ += bytes; }
    ScreenRenderer& renderer() { return renderer_; }
    const TerminalCaps& caps() const { return renderer_.caps(); }
    bool left() const { return left_; }

private:
    ScreenRenderer renderer_;
    TermSize size_;
    std::string out_;
    std::string bells_;
    std::string first_;
    bool left_ = false;
    IoFailure failure_;
};

} // namespace torvex
