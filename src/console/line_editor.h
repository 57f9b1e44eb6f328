#pragma once
// The editing state machine of the numeric entry line: keys in; the new line, cursor and insert flag,
// the bells and what the entry must do out. It knows nothing of the screen, and reports no change:
// the entry line is shown from the state, and the display finds what changed.
#include <cstddef>
#include <string>
#include <string_view>

#include "terminal/key.h"

namespace torvex {

inline constexpr std::size_t kMaxLine = 255; // the entry line holds at most 255 characters
inline constexpr std::size_t kMaxBatch = 16; // typed-ahead characters inserted as one change

struct EditorState {
    std::string line;       // code page 437 bytes
    std::size_t cursor = 0; // 0..line.size()
    bool insert = false;    // false: overwrite mode
};

enum class EditAction {
    None,         // keep editing
    Enter,        // the entry ends (insert mode already switched off)
    Interrupt,    // Ctrl+C or Ctrl+Break (insert mode already switched off)
    ToggleLabels, // Ctrl+T: switch the function-key label line
};

struct EditEffect {
    EditAction action = EditAction::None;
    int bells = 0;
};

// True for a key that puts a character into the line (codes 32..255 and the listed Ctrl letters),
// that is a key that may join a typed-ahead batch.
bool is_insertable(const Key& key);

// Handles one key. Key::End and Key::Ignored do nothing here: the caller decides what a key source
// that is gone means.
EditEffect apply_key(EditorState& state, const Key& key);

// Inserts up to kMaxBatch characters, all insertable, as one change: refused whole with one bell when
// the line would grow past kMaxLine.
EditEffect insert_batch(EditorState& state, std::string_view chars);

} // namespace torvex
