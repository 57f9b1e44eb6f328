#pragma once
// The platform seam: where keys come from, where the screen goes, and what time it is.
// Nothing above this seam includes a platform header.
#include <cstdint>
#include <optional>
#include <string_view>

#include "terminal/frame.h"
#include "terminal/key.h"

namespace torvex {

// Why a device can no longer be used. A device records the first failed read or write, does no more
// input or output from then on, and the console ends the program at its next safe point.
struct IoFailure {
    enum class Kind : std::uint8_t {
        None,
        ReaderGone, // nobody reads the output any more (a broken pipe)
        HungUp,     // the terminal went away
        Error,      // anything else; code says what (an errno value, for its text)
    };
    Kind kind = Kind::None;
    int code = 0;
    explicit operator bool() const { return kind != Kind::None; }
};

// A source of keys: the terminal keyboard, a byte stream, or a test script.
class KeySource {
public:
    virtual ~KeySource() = default;
    // Waits up to timeout_ms (negative: without limit) for the next key. nullopt on time-out.
    // A source that is gone gives Key::end() from then on, at once. A resize or a continue after a
    // stop comes back as Key::screen_changed, before any key typed after it.
    virtual std::optional<Key> read_key(int timeout_ms) = 0;
    // True when a key can be read at once (for the typed-ahead batch of the entry line).
    virtual bool key_waiting() = 0;
    // Drops every key typed ahead and not yet read.
    virtual void discard_typeahead() = 0;
    // True when the keys are the bytes of redirected standard input.
    virtual bool is_stream() const = 0;
    // True when the keys are lines typed at a terminal that shows them itself (one that cannot place
    // the cursor): nothing typed is echoed again, and the end of a line typed after a single key
    // belongs to that key.
    virtual bool typed_lines() const { return false; }
    // Set once the source has given Key::end() for a failed read rather than an end of input or a
    // hang-up.
    virtual IoFailure read_failure() const { return {}; }
};

// Text written as a stream: printed characters and line ends, in order with the bells.
class TextSink {
public:
    virtual ~TextSink() = default;
    // One printed character (code page 437) and one line end.
    virtual void put_char(std::uint8_t cp437) = 0;
    virtual void line_end() = 0;
};

// Where the console's output goes: a screen drawn from the cell grid (a terminal, a console window, a
// page), a text stream, or a capture. What every display does is here; a stream gives its text side
// through transcript(), which the console asks for once, when it is attached.
class Display {
public:
    virtual ~Display() = default;
    // Shows what there is to show, in one write: a screen display draws the frame (by difference),
    // a stream writes the text kept since the last present. Called before every key wait, before the
    // bell and at the end.
    virtual void present(const Frame& frame) = 0;
    // The bell rings with the next present, in its write (or when the display is given back).
    virtual void bell() = 0;
    // The terminal was resized, or (resumed) given back during a stop and taken again: the next
    // present asks the size again and draws everything. A stream ignores it.
    virtual void screen_changed(bool resumed) = 0;
    // Gives the terminal back as it was at start (the keyboard's modes too, where the platform took
    // them). The console calls it once, on its way out; a second call does nothing.
    virtual void restore() = 0;
    // Whether the frame presented just before restore stays in sight after it. Where it does not
    // (giving back clears the screen, or leaves the alternate screen), the closing frame is not
    // drawn at all; the bells kept for it ring as the display is given back.
    virtual bool keeps_last_frame() const { return true; }
    // Whether the screen is too small to show and a notice stands in its place: what is typed then
    // would act on a screen nobody sees.
    virtual bool shows_notice() const { return false; }
    // The first write that failed; nothing more is written once one has.
    virtual IoFailure write_failure() const { return {}; }
    // One line for the user where it outlives the display (standard error), once it is given back.
    virtual void leave_note(std::string_view /*utf8_line*/) {}
    // The text side of a display that writes a transcript rather than showing a screen; nullptr for a
    // screen display.
    virtual TextSink* transcript() { return nullptr; }
    // Where a screen display that also shows the plain face's lines beside its grid takes them (the
    // page, on a phone held upright and for assistive technology); nullptr for the others.
    virtual TextSink* lines_beside() { return nullptr; }
};

// Monotonic time and sleeping; tests use a fake that advances only when asked.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now_ns() = 0;
    virtual void sleep_ms(int ms) = 0;
};

} // namespace torvex
