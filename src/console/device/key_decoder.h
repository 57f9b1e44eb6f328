#pragma once
// Turns the bytes a terminal sends into keys, by a table of sequences. Fed bytes and virtual time,
// it never blocks: a lone ESC is the Esc key only once nothing has followed it for kEscDelayMs.
#include <cstdint>
#include <vector>

#include "console/key.h"

namespace torvex {

inline constexpr int kEscDelayMs = 50;

class KeyDecoder {
public:
    // One byte received at now_ms; keys completed by it are appended to out.
    void feed(std::uint8_t byte, std::int64_t now_ms, std::vector<Key>& out);
    // No byte came until now_ms: a pending sequence that has waited kEscDelayMs is decided
    // (a lone ESC gives Esc; an incomplete sequence is dropped whole).
    void elapse(std::int64_t now_ms, std::vector<Key>& out);
    // Milliseconds from now_ms until elapse has something to decide; -1 when nothing is pending.
    int pending_timeout_ms(std::int64_t now_ms) const;
    bool pending() const;

private:
    std::vector<std::uint8_t> buf_;
    std::int64_t started_ms_ = 0;
    // Implementation state may grow here.
};

} // namespace torvex
