#pragma once
// The display of redirected standard output on every platform: the printed text as UTF-8 with CR LF
// line ends and bell bytes, and nothing else. The platform gives the routine that writes the bytes
// (and says how a write failed) and the one that leaves a line on standard error. A terminal in a
// locale of another character set (the plain face, a terminal that cannot place the cursor) gets the
// text in that set instead, with ASCII stand-ins for what it lacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "terminal/glyph_set.h"
#include "terminal/interfaces.h"

namespace torvex {

class TextStreamDisplay : public Display, public TextSink {
public:
    using Writer = std::function<IoFailure(std::string_view bytes)>;
    using NoteWriter = std::function<void(std::string_view line)>;
    // line_end: CR LF for a transcript; "\n" for the plain face, whose lines the platform writes as
    // its text tools expect them.
    // glyphs: what each character is sent as; nullptr: UTF-8.
    TextStreamDisplay(Writer write, NoteWriter note, std::string_view line_end = "\r\n",
                      std::shared_ptr<const GlyphSet> glyphs = nullptr)
        : write_(std::move(write)), note_(std::move(note)), line_end_(line_end), glyphs_(std::move(glyphs)) {}
    ~TextStreamDisplay() override { flush(); }
    TextStreamDisplay(const TextStreamDisplay&) = delete;
    TextStreamDisplay& operator=(const TextStreamDisplay&) = delete;

    // The text goes out before every key wait, so a reader of the pipe sees each screen in time.
    void present(const Frame&) override { flush(); }
    void put_char(std::uint8_t cp437) override;
    void line_end() override;
    // The bell byte goes in order with the text.
    void bell() override;
    void screen_changed(bool) override {}
    void restore() override { flush(); }
    TextSink* transcript() override { return this; }
    IoFailure write_failure() const override { return failure_; }
    void leave_note(std::string_view utf8_line) override { note_(utf8_line); }

private:
    void flush();

    Writer write_;
    NoteWriter note_;
    std::string_view line_end_;
    std::shared_ptr<const GlyphSet> glyphs_;
    std::string out_;
    IoFailure failure_;
};

} // namespace torvex
