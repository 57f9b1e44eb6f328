#pragma once
// The plain face's lines: what the screens print, said once as lines of text for a screen reader, a
// braille display or a script. The box and shade glyphs are left out (and the blanks that stood
// around them), the empty lines too; a screen that begins as the one before it did does not say
// those lines again (the header banner, the title its calculations share with their menu), but a menu
// is always named, only its banner left out; a line of Morse code is said as its letters. A prompt
// is said as soon as the program waits on it, and a wait for a key says what it waits for ("Scelta
// (A, B, X)? ", "Invio per continuare "). Nothing is ever rewritten.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/output.h"
#include "terminal/interfaces.h"

namespace torvex {

class PlainLines final : public Output {
public:
    // typed_at_terminal: the keys are lines typed at a terminal that shows them, Enter included.
    PlainLines(TextSink& sink, bool typed_at_terminal) : sink_(sink), typed_at_terminal_(typed_at_terminal) {}

    // What the console prints, in code page 437.
    void put_char(std::uint8_t cp437) override { line_.push_back(static_cast<char>(cp437)); }
    void line_end() override;
    // Nothing is placed on a following row: a result is one line, however long.
    int column() const override { return 1; }
    // The report is one of the lines: nothing is repeated on standard error.
    std::string note_for_report(std::string) const override { return {}; }
    // What follows belongs to a new screen.
    void screen_cleared() override;
    // The program is about to wait or ring: what stands on the unfinished line (a prompt) is said.
    void before_present() override { flush(); }
    // A wait for a key: its prompt, which says what it waits for.
    void key_wanted(const KeyWait& wait) override;
    // A line typed at the terminal has ended there, with its Enter (an interrupt has not).
    void key_read(const Key& k) override;
    // The line typed to answer a wait: written after its prompt where no terminal showed it.
    void answered(const std::string& typed) override;
    void closing() override { finish(); }
    // The entry was interrupted: the report goes on a line of its own.
    void interrupted();
    void flush();
    void finish();

private:
    // The lines of this screen held back while it repeats the one before, said now but for those
    // it repeats; a menu (menu) leaves out no more than its banner.
    void say_held(bool menu);
    void say_line(const std::string& text);
    void say_open(const std::string& text);
    void write(const std::string& text);
    void end_open_line();

    TextSink& sink_;
    bool typed_at_terminal_;
    std::string line_; // printed since the last line end, not said yet
    // The last thing said is a line not ended yet: an entry's prompt, which the typed text may
    // follow, or the prompt of a wait for a key, which whatever is printed next follows on a line of
    // its own.
    enum class Open : std::uint8_t { No, Prompt, Mark };
    Open open_ = Open::No;
    bool said_anything_ = false;
    bool gap_before_next_ = false;      // a new screen is set off by one empty line
    std::vector<std::string> previous_; // the lines of the screen before
    std::vector<std::string> current_;
    bool matching_ = false;         // this screen so far may repeat the one before: its lines are held
    std::vector<std::string> held_; // the lines of this screen not said yet
};

// A printed line as the plain face says it: without box and shade glyphs and the blanks around them,
// without leading blanks, and (unless keep_trailing, for a prompt) without trailing ones.
std::string plain_line(const std::string& cp437, bool keep_trailing = false);

// A line of Morse code (dashes and dots, "∙", a blank between characters) as its characters, each
// set off by a blank; any other line as it is.
std::string spoken_morse(const std::string& cp437);

// What a wait for a key says it waits for, on the plain face.
std::string wait_prompt(const KeyWait& wait);

// The entry line on the plain face: shown by the terminal as it is typed, or (keys from a pipe)
// written after its prompt at Enter; an interrupt ends the prompt's line.
std::unique_ptr<EntryEcho> plain_echo(PlainLines& lines, bool typed_at_terminal);

} // namespace torvex
