#include "terminal/web/web_keys.h"

#include <algorithm>
#include <cmath>

#include "terminal/web/dom_key.h"
#include "terminal/web/page_bridge.h"

namespace torvex {
namespace {
std::int64_t now_whole_ms() { return static_cast<std::int64_t>(page::now_ms()); }
} // namespace

void WebKeys::take_events() {
    while (auto e = page::take_event()) {
        if (e->is_text) {
            const std::int64_t now = now_whole_ms();
            for (char ch : e->key) decoder_.feed(static_cast<std::uint8_t>(ch), now, decoded_);
        } else {
            // A key press ends whatever sequence the text left pending.
            decoder_.elapse(now_whole_ms() + kEscDelayMs, decoded_);
            decoded_.push_back(key_from_dom(e->key, e->code, e->mods));
        }
    }
    decoder_.elapse(now_whole_ms(), decoded_);
    ready_.insert(ready_.end(), decoded_.begin(), decoded_.end());
    decoded_.clear();
}

std::optional<Key> WebKeys::read_key(int timeout_ms) {
    const double start = page::now_ms();
    for (;;) {
        take_events();
        if (!ready_.empty()) {
            const Key k = ready_.front();
            ready_.pop_front();
            return k;
        }
        int wait = -1;
        if (timeout_ms >= 0) wait = static_cast<int>(std::max(0.0, std::ceil(start + timeout_ms - page::now_ms())));
        if (wait == 0) return std::nullopt;
        // A lone ESC in the text is decided by time: wake when its delay runs out.
        const int pending = decoder_.pending_timeout_ms(now_whole_ms());
        if (pending >= 0 && (wait < 0 || pending < wait)) wait = std::max(pending, 1);
        page::wait_event(wait);
    }
}

bool WebKeys::key_waiting() {
    take_events();
    return !ready_.empty();
}

void WebKeys::discard_typeahead() {
    while (page::take_event()) {
    }
    ready_.clear();
    decoder_ = KeyDecoder{};
}

} // namespace torvex
