#pragma once
// The timed event: a handler called every n seconds at event points, never inside a console operation.
// The clock is the 18.2065 Hz PC tick derived from the monotonic clock and read inside event_point.
#include <cstdint>
#include <functional>

namespace torvex {

class Clock;

struct TimedEvent {
    std::uint32_t interval = 0;  // T, in ticks
    std::uint32_t countdown = 0; // ticks left
    bool counting = false;
    bool due = false;
    bool on = false;
    bool held = false;
    bool pending = false;
    std::function<void()> handler;
    // The clock side: the tick count already taken into account.
    std::int64_t ticks_seen = 0;
    bool attached = false;
    bool ending = false; // once the program is ending nothing is delivered
};

// T = 18 * n + (n + 2) / 5.
std::uint32_t ticks_for_seconds(std::int32_t seconds);

// Ticks of 1193182/65536 Hz elapsed at a monotonic time in ns (floor).
std::int64_t ticks_at(std::int64_t ns);

// The four operations, on an explicit record and clock (tests), and on the program's own.
void arm_timer(TimedEvent& ev, Clock& clock, std::int32_t seconds, std::function<void()> handler);
void timer_on(TimedEvent& ev, Clock& clock);
void timer_off(TimedEvent& ev, Clock& clock);
void event_point(TimedEvent& ev, Clock& clock);
// Nanoseconds of the monotonic clock at which the next expiry falls due; -1 when not counting.
std::int64_t next_due_ns(const TimedEvent& ev, Clock& clock);

void arm_timer(std::int32_t seconds, std::function<void()> handler);
void timer_on();
void timer_off();
void event_point();

} // namespace torvex
