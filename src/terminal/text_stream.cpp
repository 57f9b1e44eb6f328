// The display of redirected standard output: UTF-8 text with CR LF line ends and bells (text_stream.h).
#include "terminal/text_stream.h"

#include "text/cp437.h"

namespace torvex {

namespace {
// Output beyond this is written at once rather than kept for the next present.
constexpr std::size_t kFlushAt = 64 * 1024;
} // namespace

void TextStreamDisplay::put_char(std::uint8_t cp437) {
    if (glyphs_) {
        out_ += (*glyphs_)[cp437].text();
    } else {
        append_utf8(out_, cp437);
    }
    if (out_.size() >= kFlushAt) flush();
}

void TextStreamDisplay::line_end() {
    out_ += line_end_;
    if (out_.size() >= kFlushAt) flush();
}

void TextStreamDisplay::bell() { out_ += '\a'; }

void TextStreamDisplay::flush() {
    if (out_.empty()) return;
    // After a failed write nothing more is written; the console ends the program at its next step.
    if (!failure_) failure_ = write_(out_);
    out_.clear();
}

} // namespace torvex
