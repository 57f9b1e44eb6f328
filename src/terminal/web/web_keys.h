#pragma once
// Keys from the page: key presses mapped as the PC keyboard reports them, and the text the terminal
// produces by itself (a paste, a touch keyboard) read through the key decoder. A wait gives the
// processor back to the page.
#include <deque>
#include <vector>

#include "terminal/interfaces.h"
#include "terminal/key_decoder.h"

namespace torvex {

class WebKeys final : public KeySource {
public:
    std::optional<Key> read_key(int timeout_ms) override;
    bool key_waiting() override;
    void discard_typeahead() override;
    bool is_stream() const override { return false; }

private:
    void take_events();

    KeyDecoder decoder_;
    std::vector<Key> decoded_;
    std::deque<Key> ready_;
};

} // namespace torvex
