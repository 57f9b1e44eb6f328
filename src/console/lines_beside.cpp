// The grid's output and echo, and the plain face's lines beside them.
#include "console/lines_beside.h"

#include <string>
#include <utility>

#include "console/key_wait.h"
#include "console/plain_lines.h"
#include "terminal/key.h"

namespace torvex {
namespace {

class GridAndLines final : public Output {
public:
    GridAndLines(std::unique_ptr<Output> grid, TextSink& sink)
        : grid_(std::move(grid)), lines_(sink, false) {}

    void put_char(std::uint8_t cp437) override {
        grid_->put_char(cp437);
        lines_.put_char(cp437);
    }
    void line_end() override {
        grid_->line_end();
        lines_.line_end();
    }
    // The cells decide where the next character goes.
    int column() const override { return grid_->column(); }
    std::string note_for_report(std::string note) const override {
        return grid_->note_for_report(std::move(note));
    }
    void screen_cleared() override {
        grid_->screen_cleared();
        lines_.screen_cleared();
    }
    void before_present() override {
        grid_->before_present();
        lines_.before_present();
    }
    void key_wanted(const KeyWait& wait) override {
        grid_->key_wanted(wait);
        lines_.key_wanted(wait);
        answer_awaited_ = true;
    }
    // The key that answers a wait is said after its prompt, as a typed answer is (a key with no
    // character, which the screens ignore, answers nothing).
    void key_read(const Key& k) override {
        grid_->key_read(k);
        lines_.key_read(k);
        if (!answer_awaited_ || k.kind != Key::Kind::Char) return;
        answer_awaited_ = false;
        const bool shown = k.code >= 0x20 && k.code != 0x7F;
        lines_.answered(shown ? std::string(1, static_cast<char>(k.code)) : std::string());
    }
    void closing() override {
        grid_->closing();
        lines_.closing();
    }

    PlainLines& lines() { return lines_; }

private:
    std::unique_ptr<Output> grid_;
    PlainLines lines_;
    bool answer_awaited_ = false; // a wait for a key was announced and no key has answered it yet
};

// The cells show the line as it is edited; the lines get it whole at Enter, after their prompt.
class EchoAndLines final : public EntryEcho {
public:
    EchoAndLines(std::unique_ptr<EntryEcho> grid, PlainLines& lines)
        : grid_(std::move(grid)), lines_(lines) {}

    void begin() override { grid_->begin(); }
    void show(const EditorState& s) override { grid_->show(s); }
    void entered(const EditorState& s) override {
        for (char ch : s.line) lines_.put_char(static_cast<std::uint8_t>(ch));
        grid_->entered(s); // its line end ends the prompt's line as well
    }
    void interrupted(const EditorState& s) override {
        for (char ch : s.line) lines_.put_char(static_cast<std::uint8_t>(ch));
        grid_->interrupted(s);
        lines_.interrupted();
    }

private:
    std::unique_ptr<EntryEcho> grid_;
    PlainLines& lines_;
};

} // namespace

void add_lines_beside(std::unique_ptr<Output>& output, std::unique_ptr<EntryEcho>& echo, TextSink& sink) {
    auto both = std::make_unique<GridAndLines>(std::move(output), sink);
    echo = std::make_unique<EchoAndLines>(std::move(echo), both->lines());
    output = std::move(both);
}

} // namespace torvex
