#pragma once
// The display of redirected standard output on every platform: the printed text as UTF-8 with CR LF
// line ends and bell bytes, and nothing else. The platform gives the routine that writes the bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "terminal/interfaces.h"

namespace torvex {

class TextStreamDisplay : public Display {
public:
    using Writer = std::function<void(std::string_view)>;
    explicit TextStreamDisplay(Writer write) : write_(std::move(write)) {}
    ~TextStreamDisplay() override { flush(); }
    TextStreamDisplay(const TextStreamDisplay&) = delete;
    TextStreamDisplay& operator=(const TextStreamDisplay&) = delete;

    // The text goes out before every key wait, so a reader of the pipe sees each screen in time.
    void present(const Frame&) override { flush(); }
    void stream_char(std::uint8_t cp437) override;
    void stream_line_end() override;
    void bell() override;
    void screen_changed(bool) override {}
    void restore() override { flush(); }
    bool is_stream() const override { return true; }

private:
    void flush();

    Writer write_;
    std::string out_;
};

} // namespace torvex
