// The screen the application shows after a script of keys, for a picture (screen_after_keys.h).
#include "svg/screen_after_keys.h"

#include "support/app_harness.h"

namespace torvex::svg {

Frame screen_after_keys(const std::vector<Key>& keys, FramePick pick) {
    testing::Harness h;
    for (const Key& k : keys) h.slow(k);
    // An explicit end of the keys, so that the screen waiting for more is kept as well.
    h.slow(Key::end());
    h.run_app();
    if (pick == FramePick::LastKey && keys.empty()) return h.display.last();
    const std::size_t wanted = pick == FramePick::End ? keys.size() : keys.size() - 1;
    if (h.keys.keys_read() > wanted) return h.at_key(wanted);
    return h.display.last();
}

} // namespace torvex::svg
