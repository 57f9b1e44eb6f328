// What every screen display shares: the renderer, the buffer of one present, the bells (screen_display.h).
#include "terminal/screen_display.h"

namespace torvex {

ScreenDisplay::ScreenDisplay(TerminalCaps caps, TermSize size) : renderer_(std::move(caps)), size_(size) {}

void ScreenDisplay::present(const Frame& frame) {
    if (left_ || failure_) return;
    before_present();
    out_.clear();
    out_.swap(bells_);
    out_ += first_;
    first_.clear();
    draw(frame, size_, out_);
    if (!out_.empty()) send(out_);
}

void ScreenDisplay::bell() {
    if (!left_) bells_ += '\a';
}

void ScreenDisplay::screen_changed(bool resumed) {
    if (left_) return;
    size_ = screen_size();
    renderer_.invalidate(resumed && renderer_.caps().cursor_visibility);
}

void ScreenDisplay::restore() {
    if (left_) return;
    left_ = true;
    std::string out;
    out.swap(bells_);
    give_back(out);
}

void ScreenDisplay::send(std::string_view bytes) {
    if (!failure_ && !bytes.empty()) failure_ = write(bytes);
}

} // namespace torvex
