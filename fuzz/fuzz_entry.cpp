// Random key streams through the whole numeric entry on the console: input_number, asked again and
// again on the test doubles, with characters, scan codes, Ctrl+Break, keys without a code and the end
// of the keys, some arriving together as typed-ahead batches. Every frame the console showed is read
// back (entry_screen.h): the rows printed before the first prompt stay as they were, moved up only by
// scrolling; every attempt shows its line and the message its line deserves; no line is longer than
// 255 characters; the cursor stands inside the line, at its start after Home, Esc and Enter, after its
// last character after End; row 25 is blank or the label line, as the Ctrl+T pressed so far say.
// With redirected output the text stream is checked instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/cp437.h"
#include "console/program_end.h"
#include "console/number_input.h"
#include "entry_screen.h"
#include "support/app_harness.h"
#include "fuzz_bytes.h"

namespace {

using namespace torvex;
using namespace torvex::fuzzing;

constexpr std::size_t kMaxKeys = 1500;
constexpr std::int64_t kStepNs = 1'000'000;

struct Scripted {
    Key key;
    std::int64_t at_ns;
};

struct Script {
    bool stream_in = false;
    bool stream_out = false;
    int start_row = 1;
    std::string prompt; // with its "? "
    std::vector<Scripted> keys;
    std::int64_t now = 1'000'000'000; // the fake clock's start

    void add(Key k, bool same_time) {
        if (keys.size() >= kMaxKeys) return;
        if (!same_time) now += kStepNs;
        keys.push_back({k, now});
    }
};

std::uint8_t pick(std::string_view from, std::uint8_t b) {
    return static_cast<std::uint8_t>(from[b % from.size()]);
}

// Mostly characters that numbers are made of, so that lines are accepted as well as refused.
constexpr std::string_view kNumberChars = "0123456789012345678.eEdD+-&HhOoFf%!#, ";
// The control characters that are editing keys or bell keys; Ctrl+C, which ends the program, is rare.
constexpr std::string_view kControls =
    "\x01\x02\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x12\x14\x15\x1b\x1c\x1d\x1e\x1f";
constexpr std::uint8_t kEditorScans[] = {scan::home,      scan::end,        scan::left,     scan::right,
                                         scan::ctrl_left, scan::ctrl_right, scan::ctrl_end, scan::ins,
                                         scan::del,       scan::up,         scan::pgdn,     scan::f1,
                                         scan::f12,       scan::alt_q,      scan::shift_f1};

Key any_char(std::uint8_t b) { return b == 0 ? Key::ignored() : Key::ch(b); }

// The ways out of the entry are kept rare, so that streams run long enough to fill a line.
Key rare_key(std::uint8_t b) {
    if (b < 12) return Key::ch(3);
    if (b < 24) return Key::brk();
    if (b == 24) return Key::end();
    if (b == 25) return Key::end(1);
    return Key::ch(20); // Ctrl+T
}

void add_op(Script& s, Bytes& in) {
    const std::uint8_t op = in.next();
    const bool same_time = (op & 0x80) != 0;
    switch (op & 0x0F) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: s.add(Key::ch(pick(kNumberChars, in.next())), same_time); break;
    case 5: s.add(any_char(in.next()), same_time); break;
    case 6: s.add(Key::scan(kEditorScans[in.next() % std::size(kEditorScans)]), same_time); break;
    case 7: s.add(Key::scan(in.next()), same_time); break;
    case 8: s.add(Key::ch(pick(kControls, in.next())), same_time); break;
    case 9: s.add(Key::ignored(), same_time); break;
    case 10:
    case 11: { // a typed-ahead burst
        const std::uint8_t n = static_cast<std::uint8_t>(in.next() % kMaxBatch + 1);
        s.add(Key::ch(pick(kNumberChars, in.next())), same_time);
        const bool numbers = (op & 0x0F) == 10;
        for (int i = 1; i < n; ++i)
            s.add(numbers ? Key::ch(pick(kNumberChars, in.next())) : any_char(in.next()), true);
        break;
    }
    case 12: s.add(Key::ch(13), same_time); break;
    case 13: { // one key many times, to reach a full line quickly
        const Key k = (op & 0x40) ? Key::scan(scan::right) : Key::ch(pick(kNumberChars, in.next()));
        const int n = in.next() % 64 + 1;
        for (int i = 0; i < n; ++i) s.add(k, same_time);
        break;
    }
    case 14: s.add(rare_key(in.next()), same_time); break;
    default: s.now += std::int64_t{in.next()} * kStepNs; break; // a pause
    }
}

Script make_script(Bytes& in) {
    Script s;
    const std::uint8_t mode = in.next() & 7;
    s.stream_in = mode == 0 || mode == 2;
    s.stream_out = mode == 1 || mode == 2;
    s.start_row = in.next() % kTextRows + 1;
    // The application's prompts are 19 to 42 characters long.
    static const std::string kText = "\x1e Frequenza di risonanza FR in kHZ della trappola";
    s.prompt = kText.substr(0, 19 + in.next() % 24) + "? ";
    while (!in.empty() && s.keys.size() < kMaxKeys) add_op(s, in);
    s.add(Key::ch(13), false); // an Enter at the end; then the keys end, and so does the program
    return s;
}

TORVEX_NO_COVERAGE_BEGIN
bool is_enter(const Script& s, const Key& k) { return k == Key::ch(13) || (s.stream_in && k == Key::ch(10)); }

// After a key that the editor handles at once, the next key is read right after the console showed
// the new state: the frame of that read tells what the key did.
bool shows_its_effect(const Script& s, const Key& k) {
    if (k.kind == Key::Kind::Break || k.kind == Key::Kind::End || k == Key::ch(3)) return false;
    if (is_insertable(k)) return false;        // it may have waited for a batch
    return !(s.stream_in && k == Key::ch(13)); // a CR of redirected input looks ahead for its LF
}

bool leaves_insert_mode(const Key& k) {
    if (k.kind == Key::Kind::Scan) {
        switch (k.code) {
        case scan::home:
        case scan::end:
        case scan::left:
        case scan::right:
        case scan::ctrl_left:
        case scan::ctrl_right:
        case scan::ctrl_end: return true;
        default: return false;
        }
    }
    static constexpr std::string_view kLeaving = "\x0d\x0a\x0b\x0e\x1d\x1c\x02\x06\x05\x1b\x15";
    return k.kind == Key::Kind::Char && kLeaving.find(static_cast<char>(k.code)) != std::string_view::npos;
}

std::string label_line() {
    std::string s;
    for (int k = 1; k <= 10; ++k) s += std::to_string(k) + std::string(k < 10 ? 7 : 6, ' ');
    return s;
}

void check_row25(const Frame& f) {
    static const std::string kLabels = label_line();
    require(row_holds(f, kRows, "") || row_holds(f, kRows, kLabels), "row 25 neither blank nor the labels",
            &f);
}

// What the frame of the read after key k must show of k's effect.
void check_effect(const Key& k, bool enter, const Frame& f, const Layout& l, bool labels_on) {
    static const std::string kLabels = label_line();
    require(f.cursor_visible, "no cursor while editing", &f);
    require(row_holds(f, kRows, labels_on ? std::string_view(kLabels) : ""), "row 25 does not follow Ctrl+T",
            &f);
    if (leaves_insert_mode(k)) require(f.cursor_shape == CursorShape::Block, "still in insert mode", &f);
    const int cursor = (f.cursor_row - 1) * kColumns + f.cursor_col - 1;
    const bool home = k == Key::scan(scan::home) || k == Key::ch(11);
    const bool erase = k == Key::ch(27) || k == Key::ch(21);
    const bool end = k == Key::scan(scan::end) || k == Key::ch(14);
    if (home || erase || enter) require(cursor == l.start, "cursor not at the start of the line", &f);
    if (erase || enter) require(l.shown == 0, "a new or erased line is not blank", &f);
    if (end) require(cursor >= l.start + l.shown, "End left the cursor before the last character", &f);
}

void check_screen(const Script& s, const testing::Harness& h, const std::vector<float>& values) {
    const EntryScreen screen(s.start_row, s.prompt);
    const auto& frames = h.keys.frames_at_keys();
    const bool interrupted = h.status == kStatusInterrupt;
    // The closing prompt's key wait reads a key when one is left; only then is the cursor hidden.
    const bool closing_read = interrupted && !s.stream_in && !frames.empty() && !frames.back().cursor_visible;
    const std::size_t editing = frames.size() - (closing_read ? 1 : 0);
    std::vector<Layout> layouts(frames.size());
    int labels = 0;
    int scrolled = 0;
    for (std::size_t i = 0; i < editing; ++i) {
        const Frame& f = frames[i];
        if (i > 0 && same_cells(f, frames[i - 1])) {
            layouts[i] = layouts[i - 1];
        } else {
            check_row25(f);
            layouts[i] = screen.read(f, Ending::Editing);
            // Scrolling only ever moves the old rows up, and once they have gone they stay gone.
            const int now = layouts[i].scrolled;
            require(scrolled < 0 ? now < 0 : now < 0 || now >= scrolled, "the text area scrolled back", &f);
            scrolled = now;
        }
        const Layout& l = layouts[i];
        if (f.cursor_visible) {
            const int cursor = (f.cursor_row - 1) * kColumns + f.cursor_col - 1;
            require(f.cursor_row <= kTextRows && cursor >= l.start &&
                        cursor <= l.start + static_cast<int>(kMaxLine),
                    "the cursor outside the line", &f);
        }
        if (i == 0) continue;
        const Key& k = s.keys[i - 1].key;
        if (k == Key::ch(20)) labels ^= 1;
        if (shows_its_effect(s, k)) check_effect(k, is_enter(s, k), f, l, labels != 0);
    }
    const Ending ending = !interrupted ? Ending::Editing : s.stream_in ? Ending::Silent : Ending::Interrupted;
    if (closing_read) (void)screen.read(frames.back(), ending);
    const Frame& last = h.display.last();
    check_row25(last);
    const Layout l = screen.read(last, ending);
    require(!last.cursor_visible, "the cursor still shown at the end", &last);
    require(l.accepted.size() <= values.size(), "more lines accepted in view than returned", &last);
    const std::size_t first = values.size() - l.accepted.size();
    for (std::size_t i = 0; i < l.accepted.size(); ++i)
        require(same_value(l.accepted[i], values[first + i]), "the value returned is not the line's", &last);
}

// Redirected output: each line of the stream is a pattern row, a message, an empty line, or a prompt
// with a line of at most 255 characters after it.
void check_stream(const Script& s, const std::string& text) {
    std::string prompt;
    for (char c : s.prompt) append_utf8(prompt, static_cast<std::uint8_t>(c));
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        std::erase(line, '\a');
        at = end + 2;
        if (!line.starts_with(prompt)) {
            require(line.size() <= kColumns, "a stream line that the entry never writes");
            continue;
        }
        line.erase(0, prompt.size());
        if (line.ends_with(kInterruptText)) line.resize(line.size() - kInterruptText.size());
        std::size_t chars = 0;
        for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
        require(chars <= kMaxLine, "a streamed line longer than 255 characters");
    }
}
TORVEX_NO_COVERAGE_END

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    const Script s = make_script(in);
    testing::Harness h(s.stream_in, s.stream_out);
    for (const Scripted& k : s.keys) h.key(k.key, k.at_ns);
    std::vector<float> values;
    h.run([&] {
        set_screen_mode(9);
        set_colors(kPatternFg, 1);
        for (int r = 1; r < s.start_row; ++r) {
            std::string row;
            for (int c = 1; c <= kColumns; ++c) row.push_back(static_cast<char>(pattern_char(r, c)));
            print_text(row, true);
        }
        set_colors(kEntryFg, 1);
        for (;;) values.push_back(input_number(std::string_view(s.prompt).substr(0, s.prompt.size() - 2)));
    });
    require(h.status == kStatusNormal || h.status == kStatusHangup || h.status == kStatusInterrupt,
            "the entry ended in a way it has not");
    if (s.stream_out) {
        check_stream(s, h.display.text());
    } else {
        check_screen(s, h, values);
    }
    return 0;
}
