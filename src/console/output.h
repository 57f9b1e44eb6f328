#pragma once
// The console's output, the echo of its entry line and the meaning of line ends in its keys: each
// picked once, when the console is attached, from the devices it was given. The services call them
// and never ask which one they have.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/key_wait.h"
#include "console/line_editor.h"
#include "terminal/key.h"

namespace torvex {

class TextSink;
class KeySource;

// Where printing goes: the cell grid that a screen display shows, or the transcript of a text
// stream. Another output (a face of lines only, say) joins by implementing these four and being picked
// in attach_console.
class Output {
public:
    virtual ~Output() = default;
    // One printed character (code page 437) at the output's cursor, and a line end.
    virtual void put_char(std::uint8_t cp437) = 0;
    virtual void line_end() = 0;
    // The column (1..81) the next character goes to: what the placement rule measures.
    virtual int column() const = 0;
    // The line to leave on standard error for a report printed here: a screen leaves with the
    // program, so its report is repeated there; a transcript keeps it, so nothing is.
    virtual std::string note_for_report(std::string note) const = 0;
    // What an output of lines only (the plain face) needs to know besides: that the screen was
    // cleared, that what there is is about to be shown (before a key wait, a bell, the end), what a
    // wait for a key waits for, that a key came, the line typed to answer a wait, and that the
    // program is ending.
    virtual void screen_cleared() {}
    virtual void before_present() {}
    virtual void key_wanted(const KeyWait& /*wait*/) {}
    virtual void key_read(const Key& /*k*/) {}
    virtual void answered(const std::string& /*typed*/) {}
    virtual void closing() {}
};

// How the entry line is shown while it is edited, and what the output gets when it ends. The line is
// shown from its state: the echo never works out what changed (the display's frame comparison does).
class EntryEcho {
public:
    virtual ~EntryEcho() = default;
    // An entry begins at the output's cursor.
    virtual void begin() = 0;
    // The line as it stands, its cursor shown for the wait for the next key.
    virtual void show(const EditorState& s) = 0;
    // The entry ended with Enter: the output goes on at the start of the next line.
    virtual void entered(const EditorState& s) = 0;
    // The entry was interrupted: the report follows the typed text.
    virtual void interrupted(const EditorState& s) = 0;
};

// What the ends of lines in the keys mean: nothing for a keyboard; for a byte stream a LF is Enter
// and a CR LF pair is one; lines typed at a terminal in its line mode also end a single key's line.
class KeyLines {
public:
    virtual ~KeyLines() = default;
    // The key as the entry line takes it.
    virtual Key entry_key(Key k) const { return k; }
    // After the entry's Enter key raw: swallows what belongs to the same Enter.
    virtual void after_enter(const Key& /*raw*/) {}
    // After a key handed out by wait_key: swallows the end of the line it was typed on.
    virtual void after_key(const Key& /*k*/) {}
};

// The transcript of a text stream: the characters in the order they were printed.
class TranscriptOutput final : public Output {
public:
    explicit TranscriptOutput(TextSink& sink) : sink_(sink) {}
    void put_char(std::uint8_t cp437) override;
    void line_end() override;
    int column() const override { return col_; }
    std::string note_for_report(std::string) const override { return {}; }
    // The terminal's own echo of an Enter left the stream at column 1 of a new line.
    void line_ended_by_terminal() { col_ = 1; }

private:
    TextSink& sink_;
    int col_ = 1;
};

// The three echoes: drawn in the grid as the line is edited, written to a transcript at Enter, or
// shown by the terminal itself (lines typed in its line mode, the transcript going elsewhere).
std::unique_ptr<EntryEcho> grid_echo();
std::unique_ptr<EntryEcho> written_echo();
std::unique_ptr<EntryEcho> terminal_echo(TranscriptOutput& transcript);
// The line ends of these keys; with keys_are_lines (the plain face) a single key's line end goes
// with it from any byte stream, not only from a terminal.
std::unique_ptr<KeyLines> key_lines_for(const KeySource& keys, bool keys_are_lines = false);

} // namespace torvex
