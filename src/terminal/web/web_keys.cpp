// Keys from the page: its key presses, and text pasted or typed on a touch keyboard (web_keys.h).
#include "terminal/web/web_keys.h"

#include "terminal/web/dom_key.h"
#include "terminal/web/page_bridge.h"

namespace torvex {

std::int64_t WebKeys::now_ms() { return static_cast<std::int64_t>(page::now_ms()); }

bool WebKeys::take_events() {
    bool took = false;
    while (auto e = page::take_event()) {
        took = true;
        if (e->is_text) {
            feed(e->key);
        } else {
            push(key_from_dom(e->key, e->code, e->mods));
        }
    }
    return took;
}

void WebKeys::wait_input(int wait_ms) {
    if (take_events() || wait_ms == 0) return;
    page::wait_event(wait_ms);
    take_events();
}

void WebKeys::flush_input() {
    while (page::take_event()) {
    }
}

} // namespace torvex
