// The numeric entry line on the console: echo, cursor, refusals and asking again.
#include "console/number_input.h"

#include <optional>
#include <string>

#include "console/program_end.h"
#include "console/wait_key.h"
#include "console/line_editor.h"
#include "numeric/number_parse.h"
#include "console/console.h"

namespace torvex {
namespace {

constexpr std::string_view kStartAgain = "Ricominciare da capo";
constexpr std::string_view kOverflowText = "Overflow";
constexpr std::string_view kTypeMismatchText = "Mancata corrispondenza dei tipi";
constexpr int kTextCells = kTextRows * kColumns;

// Where the entry's first character stands, as a cell index of the text area (row-major from 0).
// The index moves up a row each time the echo scrolls the text area.
struct Entry {
    int start = 0;
    EditorState state;
};

void move_cursor_to(int cell) {
    if (cell >= kTextCells) cell = kTextCells; // past row 24: the row is full
    if (cell > 0 && cell % kColumns == 0) {
        move_cursor({cell / kColumns, kColumns + 1}); // the row before, full
    } else {
        move_cursor({cell / kColumns + 1, cell % kColumns + 1});
    }
}

void scroll_for(Entry& e, int cell) {
    while (e.start + cell >= kTextCells) {
        // A line end on row 24 scrolls the text area by one row, the entry with it.
        move_cursor({kTextRows, cursor_pos().col});
        line_end();
        e.start -= kColumns;
    }
}

// Rewrites the line from position from to its end and blanks what a longer line left behind.
void redraw(Entry& e, std::size_t from, std::size_t old_length) {
    if (output_is_stream() || from == std::string::npos) return;
    const std::size_t end = std::max(e.state.line.size(), old_length);
    for (std::size_t p = from; p < end; ++p) {
        scroll_for(e, static_cast<int>(p));
        const int cell = e.start + static_cast<int>(p);
        const std::uint8_t ch = p < e.state.line.size() ? static_cast<std::uint8_t>(e.state.line[p]) : ' ';
        put_cell(cell / kColumns + 1, cell % kColumns + 1, ch);
    }
}

void show_entry_cursor(Entry& e) {
    if (!output_is_stream()) {
        // The cursor stands on the cell of its line position: at column 1 of the next row when the
        // text before it fills its row, not in the row-full state that a line end starts from.
        scroll_for(e, static_cast<int>(e.state.cursor));
        const int cell = e.start + static_cast<int>(e.state.cursor);
        move_cursor({cell / kColumns + 1, cell % kColumns + 1});
    }
    show_cursor(!output_is_stream(), e.state.insert ? CursorShape::Underline : CursorShape::Block);
}

void hide_cursor() { show_cursor(false); }

void apply_effect(Entry& e, const EditEffect& eff) {
    redraw(e, eff.redraw_from, eff.old_length);
    for (int i = 0; i < eff.bells; ++i) beep_with_next_frame();
}

// Redirected input: a LF byte ends the entry as Enter does.
Key normalise(Key k) {
    if (input_is_stream() && k.kind == Key::Kind::Char && k.code == 10) return Key::ch(13);
    return k;
}

// Reads the next key; typed characters that arrive while more keys are waiting are gathered in a
// batch of up to 16, inserted with one redraw. Returns the key still to be handled, if any.
std::optional<Key> read_and_batch(Entry& e) {
    show_entry_cursor(e);
    present();
    const Key k = *next_key(-1);
    if (!is_insertable(k) || !key_waiting()) return k;
    std::string batch(1, static_cast<char>(k.code));
    std::optional<Key> after;
    while (batch.size() < kMaxBatch && key_waiting()) {
        const auto n = next_key(0);
        if (!n) break;
        const Key nk = *n;
        if (!is_insertable(nk)) {
            after = nk;
            break;
        }
        batch.push_back(static_cast<char>(nk.code));
    }
    hide_cursor();
    apply_effect(e, insert_batch(e.state, batch));
    return after;
}

void move_to_end_of_text(Entry& e) {
    if (output_is_stream()) return;
    scroll_for(e, static_cast<int>(e.state.line.size()) - 1);
    move_cursor_to(e.start + static_cast<int>(e.state.line.size()));
}

// After a CR from redirected input, a LF that follows belongs to the same Enter.
void swallow_lf_after_cr(const Key& raw) {
    if (!input_is_stream() || raw.kind != Key::Kind::Char || raw.code != 13) return;
    const auto n = peek_key();
    if (n && n->kind == Key::Kind::Char && n->code == 10) (void)next_key(0);
}

void write_text(std::string_view text) {
    for (char ch : text) put_char(static_cast<std::uint8_t>(ch));
}

// Edits one line until Enter; returns the line.
std::string edit_line(Entry& e) {
    for (;;) {
        const auto k = read_and_batch(e);
        if (!k) continue;
        hide_cursor();
        const EditEffect eff = apply_key(e.state, normalise(*k));
        apply_effect(e, eff);
        if (eff.action == EditAction::ToggleLabels) show_key_labels(!key_labels_shown());
        if (eff.action == EditAction::Interrupt) {
            // The interrupt word follows the typed text; a stream gets that text only now.
            if (output_is_stream()) {
                if (!typing_shown_by_terminal()) write_text(e.state.line);
            } else {
                move_to_end_of_text(e);
            }
            user_break();
        }
        if (eff.action == EditAction::Enter) {
            swallow_lf_after_cr(*k);
            return e.state.line;
        }
    }
}

} // namespace

float input_number(std::string_view prompt) {
    for (;;) {
        write_text(prompt);
        write_text("? ");
        Entry e;
        const CursorPos at = cursor_pos();
        e.start = (at.row - 1) * kColumns + (at.col - 1);
        const std::string line = edit_line(e);
        hide_cursor();
        if (typing_shown_by_terminal()) {
            typed_line_ended();
        } else {
            if (output_is_stream()) {
                write_text(line);
            } else {
                move_to_end_of_text(e);
            }
            line_end();
        }
        const ParseResult r = parse_number(line);
        if (r.status == ParseStatus::Ok) return r.value;
        line_end();
        if (r.status == ParseStatus::Overflow) {
            write_text(kOverflowText);
            line_end();
        } else if (r.status == ParseStatus::TypeMismatch) {
            write_text(kTypeMismatchText);
            line_end();
        }
        write_text(kStartAgain);
        line_end();
    }
}

} // namespace torvex
