// The transcript output, the three echoes of the entry line and the line ends of the keys.
#include "console/output.h"

#include <algorithm>

#include "console/console.h"
#include "console/wait_key.h"
#include "terminal/interfaces.h"

namespace torvex {

void TranscriptOutput::put_char(std::uint8_t cp437) {
    sink_.put_char(cp437);
    ++col_;
}

void TranscriptOutput::line_end() {
    sink_.line_end();
    col_ = 1;
}

namespace {

CursorShape shape_of(const EditorState& s) { return s.insert ? CursorShape::Underline : CursorShape::Block; }

void write_line(const EditorState& s) {
    for (char ch : s.line) put_char(static_cast<std::uint8_t>(ch));
}

// The line in the cells of the text area, from where the entry began: position p stands p cells on
// from the start, row by row. Each show draws every cell of the line (and blanks those a longer line
// left behind); the display's comparison of frames sends only what changed.
class GridEcho final : public EntryEcho {
public:
    void begin() override {
        start_ = cursor_pos();
        // After a full row the line begins at column 1 of the next one.
        if (start_.col > kColumns) start_ = {start_.row + 1, 1};
        drawn_ = 0;
    }

    void show(const EditorState& s) override {
        draw(s);
        // The cursor stands on the cell of its line position: at column 1 of the next row when the
        // text before it fills its row, not in the row-full state that a line end starts from.
        move_cursor(cell_of(s.cursor));
        show_cursor(true, shape_of(s));
    }

    void entered(const EditorState& s) override {
        end_of_text(s);
        line_end();
    }

    void interrupted(const EditorState& s) override { end_of_text(s); }

private:
    // The cell of line position p; the text area scrolls first while it would lie below row 24.
    CursorPos cell_of(std::size_t p) {
        const int offset = start_.col - 1 + static_cast<int>(p);
        CursorPos at{start_.row + offset / kColumns, offset % kColumns + 1};
        for (; at.row > kTextRows; --at.row) {
            // A line end on row 24 scrolls the text area by one row, the entry with it.
            move_cursor({kTextRows, cursor_pos().col});
            line_end();
            --start_.row;
        }
        return at;
    }

    void draw(const EditorState& s) {
        const std::size_t cells = std::max(s.line.size(), drawn_);
        for (std::size_t p = 0; p < cells; ++p) {
            const CursorPos at = cell_of(p);
            put_cell(at.row, at.col, p < s.line.size() ? static_cast<std::uint8_t>(s.line[p]) : ' ');
        }
        drawn_ = s.line.size();
    }

    // The cursor just after the last character, on its row (column 81 when that fills the row).
    void end_of_text(const EditorState& s) {
        draw(s);
        show_cursor(false, shape_of(s));
        if (s.line.empty()) {
            move_cursor(start_.col == 1 && start_.row > 1 ? CursorPos{start_.row - 1, kColumns + 1} : start_);
            return;
        }
        const CursorPos last = cell_of(s.line.size() - 1);
        move_cursor({last.row, last.col + 1});
    }

    CursorPos start_{1, 1};
    std::size_t drawn_ = 0;
};

// A transcript gets the typed line once, when the entry ends; nothing is drawn while it is edited.
class WrittenEcho final : public EntryEcho {
public:
    void begin() override {}
    void show(const EditorState& s) override { show_cursor(false, shape_of(s)); }
    void entered(const EditorState& s) override {
        write_line(s);
        line_end();
    }
    void interrupted(const EditorState& s) override { write_line(s); }
};

// The terminal showed the line as it was typed, and its Enter: nothing is written again.
class TerminalEcho final : public EntryEcho {
public:
    explicit TerminalEcho(TranscriptOutput& transcript) : transcript_(transcript) {}
    void begin() override {}
    void show(const EditorState& s) override { show_cursor(false, shape_of(s)); }
    void entered(const EditorState&) override { transcript_.line_ended_by_terminal(); }
    void interrupted(const EditorState&) override {}

private:
    TranscriptOutput& transcript_;
};

bool is_char(const Key& k, std::uint8_t code) { return k.kind == Key::Kind::Char && k.code == code; }

// Swallows a LF waiting to be read.
void take_lf() {
    const auto n = peek_key();
    if (n && is_char(*n, 10)) (void)next_key(0);
}

// Bytes of redirected input: a LF ends the entry as Enter does, and a CR LF pair is one Enter.
class StreamLines : public KeyLines {
public:
    Key entry_key(Key k) const override { return is_char(k, 10) ? Key::ch(13) : k; }
    void after_enter(const Key& raw) override {
        if (is_char(raw, 13)) take_lf();
    }
};

// Lines typed at a terminal in its line mode: a key typed as a line takes the end of that line.
class TypedLines final : public StreamLines {
public:
    void after_key(const Key& k) override {
        if (k.kind == Key::Kind::Char && k.code != 10) take_lf();
    }
};

} // namespace

std::unique_ptr<EntryEcho> grid_echo() { return std::make_unique<GridEcho>(); }
std::unique_ptr<EntryEcho> written_echo() { return std::make_unique<WrittenEcho>(); }
std::unique_ptr<EntryEcho> terminal_echo(TranscriptOutput& transcript) {
    return std::make_unique<TerminalEcho>(transcript);
}

std::unique_ptr<KeyLines> key_lines_for(const KeySource& keys, bool keys_are_lines) {
    if (!keys.is_stream()) return std::make_unique<KeyLines>();
    if (keys.typed_lines() || keys_are_lines) return std::make_unique<TypedLines>();
    return std::make_unique<StreamLines>();
}

} // namespace torvex
