// The numeric entry line on the console: echo, cursor, refusals and asking again.
#include "console/number_input.h"

#include <optional>
#include <string>

#include "console/program_end.h"
#include "console/wait_key.h"
#include "console/line_editor.h"
#include "numeric/number_parse.h"
#include "text/catalogue.h"
#include "console/console.h"
#include "console/console_state.h"
#include "console/output.h"

namespace torvex {
namespace {

void ring(const EditEffect& eff) {
    for (int i = 0; i < eff.bells; ++i) beep_with_next_frame();
}

// Reads the next key; typed characters that arrive while more keys are waiting are gathered in a
// batch of up to 16, inserted as one change. Returns the key still to be handled, if any.
std::optional<Key> read_and_batch(EditorState& s) {
    ConsoleState& c = console_state();
    c.echo->show(s);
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
    ring(insert_batch(s, batch));
    return after;
}

void write_text(std::string_view text) {
    for (char ch : text) put_char(static_cast<std::uint8_t>(ch));
}

// Edits one line until Enter; returns the line.
std::string edit_line() {
    ConsoleState& c = console_state();
    EditorState s;
    c.echo->begin();
    for (;;) {
        const auto k = read_and_batch(s);
        if (!k) continue;
        const EditEffect eff = apply_key(s, c.key_lines->entry_key(*k));
        ring(eff);
        if (eff.action == EditAction::ToggleLabels) show_key_labels(!key_labels_shown());
        if (eff.action == EditAction::Interrupt) {
            // The interrupt word follows the typed text.
            c.echo->interrupted(s);
            user_break();
        }
        if (eff.action == EditAction::Enter) {
            c.key_lines->after_enter(*k);
            c.echo->entered(s);
            return s.line;
        }
    }
}

} // namespace

float input_number(std::string_view prompt) {
    for (;;) {
        write_text(prompt);
        write_text("? ");
        const std::string line = edit_line();
        const ParseResult r = parse_number(line);
        if (r.status == ParseStatus::Ok) return r.value;
        line_end();
        if (r.status == ParseStatus::Overflow) {
            write_text(screen_text(TextId::entry_overflow));
            line_end();
        } else if (r.status == ParseStatus::TypeMismatch) {
            write_text(screen_text(TextId::entry_type_mismatch));
            line_end();
        }
        write_text(screen_text(TextId::entry_start_again));
        line_end();
    }
}

} // namespace torvex
