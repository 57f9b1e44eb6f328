// The plain face's lines.
#include "console/plain_lines.h"

#include <algorithm>
#include <string_view>

#include "console/console.h"
#include "text/catalogue.h"

namespace torvex {
namespace {

// Shades, box drawing and blocks: the whole range 0xB0..0xDF of the code page.
bool is_decoration(unsigned char b) { return b >= 0xB0 && b <= 0xDF; }

// The dots of Morse code as the screens draw them: the bullet operator, or the middle dot.
bool is_morse_dot(unsigned char b) { return b == 0xF9 || b == 0xFA; }

// The letters and digits of Morse code, dots written '.'.
struct MorseSign {
    std::string_view code;
    char sign;
};
constexpr MorseSign kMorse[] = {
    {".-", 'A'},    {"-...", 'B'},  {"-.-.", 'C'},  {"-..", 'D'},   {".", 'E'},     {"..-.", 'F'},
    {"--.", 'G'},   {"....", 'H'},  {"..", 'I'},    {".---", 'J'},  {"-.-", 'K'},   {".-..", 'L'},
    {"--", 'M'},    {"-.", 'N'},    {"---", 'O'},   {".--.", 'P'},  {"--.-", 'Q'},  {".-.", 'R'},
    {"...", 'S'},   {"-", 'T'},     {"..-", 'U'},   {"...-", 'V'},  {".--", 'W'},   {"-..-", 'X'},
    {"-.--", 'Y'},  {"--..", 'Z'},  {"-----", '0'}, {".----", '1'}, {"..---", '2'}, {"...--", '3'},
    {"....-", '4'}, {".....", '5'}, {"-....", '6'}, {"--...", '7'}, {"---..", '8'}, {"----.", '9'},
};

char morse_sign(std::string_view code) {
    for (const MorseSign& m : kMorse)
        if (m.code == code) return m.sign;
    return 0;
}

// The plain face's own words, from the catalogue (ASCII, so their code page 437 bytes are the same).
std::string_view words(TextId id) { return text(id); }

} // namespace

std::string spoken_morse(const std::string& cp437) {
    std::string signs;
    std::string code;
    bool dot = false;
    const auto end_sign = [&] {
        if (code.empty()) return true;
        const char sign = morse_sign(code);
        if (sign == 0) return false;
        signs += ' ';
        signs += sign;
        code.clear();
        return true;
    };
    for (char ch : cp437) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == ' ') {
            if (!end_sign()) return cp437;
        } else if (b == '-' || is_morse_dot(b)) {
            dot = dot || b != '-';
            code += b == '-' ? '-' : '.';
        } else {
            return cp437;
        }
    }
    // A line of dashes alone is a rule, not code.
    if (!end_sign() || !dot) return cp437;
    return std::string(words(TextId::plain_morse)) + signs;
}

std::string wait_prompt(const KeyWait& wait) {
    switch (wait.kind) {
    case KeyWait::Kind::Letters: {
        std::string prompt(words(TextId::plain_choice));
        prompt += " (";
        for (std::size_t i = 0; i < wait.letters.size(); ++i) {
            if (i > 0) prompt += ", ";
            prompt += wait.letters[i];
        }
        if (wait.enter) {
            prompt += ", ";
            prompt += words(TextId::plain_go_on);
        }
        return prompt + ")? ";
    }
    case KeyWait::Kind::Continue: return std::string(words(TextId::plain_go_on)) + " ";
    case KeyWait::Kind::Leave: return std::string(words(TextId::plain_leave)) + " ";
    }
    return {};
}

std::string plain_line(const std::string& cp437, bool keep_trailing) {
    std::string out;
    bool gap = false; // glyphs were left out here: one blank stands for them and their blanks
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp437[i]);
        if (is_decoration(b)) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            while (i + 1 < cp437.size() &&
                   (cp437[i + 1] == ' ' || is_decoration(static_cast<unsigned char>(cp437[i + 1]))))
                ++i;
            gap = !out.empty();
            continue;
        }
        if (b == ' ' && out.empty()) continue;
        if (gap) out += ' ';
        gap = false;
        out += static_cast<char>(b);
    }
    if (!keep_trailing) {
        while (!out.empty() && out.back() == ' ') out.pop_back();
    }
    return out;
}

void PlainLines::write(const std::string& text) {
    for (char ch : text) sink_.put_char(static_cast<std::uint8_t>(ch));
    said_anything_ = true;
}

void PlainLines::end_open_line() {
    if (open_ == Open::No) return;
    sink_.line_end();
    open_ = Open::No;
}

void PlainLines::say_line(const std::string& text) {
    end_open_line();
    if (gap_before_next_ && said_anything_) sink_.line_end();
    gap_before_next_ = false;
    write(text);
    sink_.line_end();
}

void PlainLines::say_open(const std::string& text) {
    end_open_line();
    if (gap_before_next_ && said_anything_) sink_.line_end();
    gap_before_next_ = false;
    write(text);
    open_ = Open::Prompt;
}

void PlainLines::line_end() {
    if (open_ == Open::Prompt) {
        // The rest of a prompt's line: the typed text, written at Enter where no terminal showed it.
        write(line_);
        line_.clear();
        end_open_line();
        return;
    }
    const std::string text = spoken_morse(plain_line(line_));
    line_.clear();
    if (text.empty()) return;
    current_.push_back(text);
    if (matching_) {
        held_.push_back(text);
        return;
    }
    say_line(text);
}

void PlainLines::say_held(bool menu) {
    if (held_.empty()) return;
    std::size_t repeated = 0;
    while (repeated < held_.size() && repeated < previous_.size() && held_[repeated] == previous_[repeated])
        ++repeated;
    // A menu come back to after a calculation is named again; drawn again whole, it says nothing.
    if (menu && repeated < held_.size()) repeated = std::min<std::size_t>(repeated, 1);
    for (std::size_t i = repeated; i < held_.size(); ++i) say_line(held_[i]);
    held_.clear();
    matching_ = false;
}

void PlainLines::screen_cleared() {
    flush();
    previous_ = std::move(current_);
    current_.clear();
    matching_ = true;
    gap_before_next_ = true;
}

void PlainLines::flush() {
    say_held(false);
    if (line_.empty()) return;
    const std::string text = plain_line(line_, true);
    line_.clear();
    if (text.empty()) return;
    current_.push_back(text);
    matching_ = false; // a prompt is always said, and what follows it is new
    if (open_ == Open::Prompt) {
        write(text);
    } else {
        say_open(text);
    }
}

void PlainLines::key_wanted(const KeyWait& wait) {
    say_held(wait.kind == KeyWait::Kind::Letters);
    flush();
    if (open_ != Open::No) return;
    say_open(wait_prompt(wait));
    open_ = Open::Mark;
}

void PlainLines::key_read(const Key& k) {
    // The terminal showed the line and its Enter: its cursor is at the start of a new line.
    if (k.kind == Key::Kind::Char && typed_at_terminal_) open_ = Open::No;
    // An interrupt at a wait for a key: whatever comes next is on a line of its own.
    if (k.kind == Key::Kind::Break && open_ == Open::Mark) end_open_line();
}

void PlainLines::answered(const std::string& typed) {
    if (typed_at_terminal_ || open_ != Open::Mark) return;
    write(typed);
    end_open_line();
}

void PlainLines::interrupted() {
    flush();
    end_open_line();
}

void PlainLines::finish() {
    flush();
    end_open_line();
}

namespace {

class PlainEcho final : public EntryEcho {
public:
    PlainEcho(PlainLines& lines, bool typed) : lines_(lines), typed_(typed) {}
    void begin() override {}
    void show(const EditorState& s) override {
        show_cursor(false, s.insert ? CursorShape::Underline : CursorShape::Block);
    }
    void entered(const EditorState& s) override {
        if (typed_) return; // the terminal showed the line and its Enter
        for (char ch : s.line) put_char(static_cast<std::uint8_t>(ch));
        line_end();
    }
    void interrupted(const EditorState& s) override {
        if (!typed_) {
            for (char ch : s.line) put_char(static_cast<std::uint8_t>(ch));
        }
        lines_.interrupted();
    }

private:
    PlainLines& lines_;
    bool typed_;
};

} // namespace

std::unique_ptr<EntryEcho> plain_echo(PlainLines& lines, bool typed_at_terminal) {
    return std::make_unique<PlainEcho>(lines, typed_at_terminal);
}

} // namespace torvex
