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
    bool counting = false;       // the ticks take the countdown down (from timer_on to timer_off)
    bool due = false;            // the countdown reached zero since the last event point
    bool on = false;             // deliveries are wanted (timer_on, until timer_off)
    bool held = false;           // the handler is running: what falls due meanwhile waits for it
    bool pending = false;        // an expiry the next event point delivers, once on and not held
    std::function<void()> handler;
    // The clock side: ticks are counted from the moment the clock was attached, at the first
    // timed-event operation; ticks_seen is the count already taken into account.
    std::int64_t attached_ns = 0;
    std::int64_t ticks_seen = 0;
    bool attached = false;
};

// T = 18 * n + (n + 2) / 5, for n from 1 to 86400.
std::uint32_t ticks_for_seconds(std::int32_t seconds);

// Whole ticks of 1193182/65536 Hz in ns nanoseconds (floor).
std::int64_t ticks_at(std::int64_t ns);
// The first time in ns at which ticks_at reaches tick.
std::int64_t tick_start_ns(std::int64_t tick);

// arm_timer takes 1 to 86400 seconds; anything else ends the program with error 5.
bool arm_timer_in_range(std::int32_t seconds);

// The four operations, on an explicit record and clock (tests), and on the program's own.
void arm_timer(TimedEvent& ev, Clock& clock, std::int32_t seconds, std::function<void()> handler);
void timer_on(TimedEvent& ev, Clock& clock);
void timer_off(TimedEvent& ev, Clock& clock);
void event_point(TimedEvent& ev, Clock& clock);
// The monotonic time in ns by which the next event point has work: the next expiry while counting,
// the present moment when an expiry or a delivery is already waiting (a time at or before now means
// "pass an event point now"), -1 when the event is off.
std::int64_t next_due_ns(const TimedEvent& ev, Clock& clock);

// The program's own record delivers nothing once the program is ending (the console's `ending`).
void arm_timer(std::int32_t seconds, std::function<void()> handler);
void timer_on();
void timer_off();
void event_point();
std::int64_t next_due_ns();

} // namespace torvex
