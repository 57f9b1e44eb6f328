// The numeric entry line's editing, a pure state machine: keys in, line and cursor out (line_editor.h).
#include "console/line_editor.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace torvex {
namespace {

enum class Command : std::uint8_t {
    Nothing,
    Bell,
    Insert,
    Enter,
    Interrupt,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    WordLeft,
    WordRight,
    EraseToEnd,
    EraseAll,
    ToggleInsert,
    Tab,
    ToggleLabels,
    InsertOff, // Ctrl+J: nothing, except that it leaves insert mode like the moving keys
};

// What each control character (codes 0..31) does; the letters not listed as editing keys go into
// the line and show as their glyphs.
constexpr std::array<Command, 32> kControlCommands = {
    Command::Nothing,      // 0 never comes as a character
    Command::Insert,       // Ctrl+A
    Command::WordLeft,     // Ctrl+B
    Command::Interrupt,    // Ctrl+C
    Command::Insert,       // Ctrl+D
    Command::EraseToEnd,   // Ctrl+E
    Command::WordRight,    // Ctrl+F
    Command::Bell,         // Ctrl+G
    Command::Backspace,    // Ctrl+H
    Command::Tab,          // Ctrl+I
    Command::InsertOff,    // Ctrl+J
    Command::Home,         // Ctrl+K
    Command::Bell,         // Ctrl+L
    Command::Enter,        // Ctrl+M
    Command::End,          // Ctrl+N
    Command::Insert,       // Ctrl+O
    Command::Insert,       // Ctrl+P
    Command::Insert,       // Ctrl+Q
    Command::ToggleInsert, // Ctrl+R
    Command::Insert,       // Ctrl+S
    Command::ToggleLabels, // Ctrl+T
    Command::EraseAll,     // Ctrl+U
    Command::Insert,       // Ctrl+V
    Command::Insert,       // Ctrl+W
    Command::Insert,       // Ctrl+X
    Command::Insert,       // Ctrl+Y
    Command::Insert,       // Ctrl+Z
    Command::EraseAll,     // Esc
    Command::Right,        // Ctrl+backslash
    Command::Left,         // Ctrl+]
    Command::Bell,         // Ctrl+^
    Command::Bell,         // Ctrl+_
};

bool in(std::uint8_t code, std::uint8_t first, std::uint8_t last) { return code >= first && code <= last; }

// Keys without a character that only sound the bell: the vertical moves, the Alt combinations and the
// shifted function keys.
bool is_bell_scan(std::uint8_t code) {
    switch (code) {
    case scan::up:
    case scan::down:
    case scan::pgup:
    case scan::pgdn:
    case scan::ctrl_home:
    case scan::ctrl_pgup:
    case scan::ctrl_pgdn:
    case scan::shift_tab:
    case scan::ctrl_2:
    case scan::ctrl_prtsc: return true;
    default: break;
    }
    return in(code, scan::alt_q, scan::alt_q + 9) || in(code, scan::alt_a, scan::alt_a + 8) ||
           in(code, scan::alt_z, scan::alt_z + 6) || in(code, scan::alt_1, scan::alt_equals) ||
           in(code, scan::shift_f1, scan::alt_f1 + 9) || in(code, scan::shift_f11, scan::alt_f12);
}

Command scan_command(std::uint8_t code) {
    switch (code) {
    case scan::home: return Command::Home;
    case scan::end: return Command::End;
    case scan::left: return Command::Left;
    case scan::right: return Command::Right;
    case scan::ctrl_left: return Command::WordLeft;
    case scan::ctrl_right: return Command::WordRight;
    case scan::ctrl_end: return Command::EraseToEnd;
    case scan::ins: return Command::ToggleInsert;
    case scan::del: return Command::Delete;
    default: break;
    }
    // F1..F12 have no text assigned, so they, like every unknown key, do nothing.
    return is_bell_scan(code) ? Command::Bell : Command::Nothing;
}

Command command_for(const Key& key) {
    switch (key.kind) {
    case Key::Kind::Char: return key.code < 32 ? kControlCommands[key.code] : Command::Insert;
    case Key::Kind::Scan: return scan_command(key.code);
    case Key::Kind::Break: return Command::Interrupt;
    case Key::Kind::Ignored:
    case Key::Kind::End:
    case Key::Kind::ScreenChanged: break;
    }
    return Command::Nothing;
}

bool leaves_insert_mode(Command command) {
    switch (command) {
    case Command::Enter:
    case Command::Interrupt:
    case Command::InsertOff:
    case Command::Home:
    case Command::End:
    case Command::Left:
    case Command::Right:
    case Command::WordLeft:
    case Command::WordRight:
    case Command::EraseToEnd:
    case Command::EraseAll: return true;
    default: return false;
    }
}

bool is_word_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::size_t word_left(const std::string& line, std::size_t p) {
    while (p > 0 && !is_word_char(line[p - 1])) --p;
    while (p > 0 && is_word_char(line[p - 1])) --p;
    return p;
}

std::size_t word_right(const std::string& line, std::size_t p) {
    while (p < line.size() && is_word_char(line[p])) ++p;
    while (p < line.size() && !is_word_char(line[p])) ++p;
    return p;
}

// Puts characters in at the cursor as typed, or refuses them all when the line would grow past its
// limit. In overwrite mode only the part that runs past the end of the line makes it longer.
bool put_chars(EditorState& s, std::string_view chars) {
    const std::size_t size = s.line.size();
    const std::size_t grown = s.insert ? size + chars.size() : std::max(size, s.cursor + chars.size());
    if (grown > kMaxLine) return false;
    if (s.insert) {
        s.line.insert(s.cursor, chars);
    } else {
        s.line.replace(s.cursor, std::min(chars.size(), size - s.cursor), chars);
    }
    s.cursor += chars.size();
    return true;
}

void erase_at(EditorState& s, std::size_t pos) { s.line.erase(pos, 1); }

// Returns the number of bells.
int run(EditorState& s, Command command, char typed) {
    switch (command) {
    case Command::Insert: return put_chars(s, std::string_view(&typed, 1)) ? 0 : 1;
    case Command::Right:
        if (s.cursor < s.line.size()) {
            ++s.cursor;
            return 0;
        }
        return put_chars(s, " ") ? 0 : 1;
    case Command::Tab: {
        const std::size_t blanks = 8 - s.cursor % 8;
        return put_chars(s, std::string_view("        ", blanks)) ? 0 : 1;
    }
    case Command::Backspace:
        if (s.cursor > 0) erase_at(s, --s.cursor);
        else if (!s.line.empty()) erase_at(s, 0);
        return 0;
    case Command::Delete:
        if (s.cursor < s.line.size()) erase_at(s, s.cursor);
        return 0;
    case Command::Left:
        if (s.cursor > 0) --s.cursor;
        return 0;
    case Command::Home: s.cursor = 0; return 0;
    case Command::End: s.cursor = s.line.size(); return 0;
    case Command::WordLeft: s.cursor = word_left(s.line, s.cursor); return 0;
    case Command::WordRight: s.cursor = word_right(s.line, s.cursor); return 0;
    case Command::EraseToEnd: s.line.resize(s.cursor); return 0;
    case Command::EraseAll:
        s.line.clear();
        s.cursor = 0;
        return 0;
    case Command::ToggleInsert: s.insert = !s.insert; return 0;
    case Command::Bell: return 1;
    default: return 0;
    }
}

EditAction action_for(Command command) {
    switch (command) {
    case Command::Enter: return EditAction::Enter;
    case Command::Interrupt: return EditAction::Interrupt;
    case Command::ToggleLabels: return EditAction::ToggleLabels;
    default: return EditAction::None;
    }
}

} // namespace

bool is_insertable(const Key& key) {
    return key.kind == Key::Kind::Char && command_for(key) == Command::Insert;
}

EditEffect apply_key(EditorState& state, const Key& key) {
    assert(state.cursor <= state.line.size() && state.line.size() <= kMaxLine);
    const Command command = command_for(key);
    EditEffect effect;
    if (leaves_insert_mode(command)) state.insert = false;
    effect.bells = run(state, command, static_cast<char>(key.code));
    effect.action = action_for(command);
    return effect;
}

EditEffect insert_batch(EditorState& state, std::string_view chars) {
    assert(chars.size() <= kMaxBatch);
    assert(std::all_of(chars.begin(), chars.end(),
                       [](char c) { return is_insertable(Key::ch(static_cast<std::uint8_t>(c))); }));
    EditEffect effect;
    if (!put_chars(state, chars)) effect.bells = 1;
    return effect;
}

} // namespace torvex
