// The plain face's lines.
#include "console/plain_lines.h"

#include "console/console.h"

namespace torvex {
namespace {

// Shades, box drawing and blocks: the whole range 0xB0..0xDF of the code page.
bool is_decoration(unsigned char b) { return b >= 0xB0 && b <= 0xDF; }

} // namespace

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
    const std::string text = plain_line(line_);
    line_.clear();
    if (text.empty()) return;
    current_.push_back(text);
    if (matching_ && current_.size() <= previous_.size() && previous_[current_.size() - 1] == text) return;
    matching_ = false;
    say_line(text);
}

void PlainLines::screen_cleared() {
    flush();
    previous_ = std::move(current_);
    current_.clear();
    matching_ = true;
    gap_before_next_ = true;
}

void PlainLines::flush() {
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

void PlainLines::key_wanted() {
    flush();
    if (open_ != Open::No) return;
    write("? ");
    open_ = Open::Mark;
}

void PlainLines::key_read(const Key& k) {
    if (k.kind != Key::Kind::Char) return; // an interrupt came with no Enter
    // The terminal showed the line and its Enter: its cursor is at the start of a new line.
    if (typed_at_terminal_) {
        open_ = Open::No;
        return;
    }
    // Keys from a pipe: a menu's key is written after its prompt mark, as a typed number is.
    if (open_ == Open::Mark && k.code >= 0x20) {
        write(std::string(1, static_cast<char>(k.code)));
        end_open_line();
    }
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
