// The timed event. There is no clock side running on its own: every operation first catches the
// record up with the ticks of the monotonic clock that passed since it last looked, doing for each
// of them what the tick would have done. Without threads nothing can tear or be lost in between.
#include "console/timed_event.h"

#include <cassert>
#include <utility>

#include "terminal/interfaces.h"
#include "console/program_end.h"
#include "console/console_state.h"

namespace torvex {
namespace {

// The tick runs at 1193182 / 65536 Hz: kTicksPerUnit ticks every kNsPerUnit nanoseconds.
constexpr std::int64_t kTicksPerUnit = 1193182;
constexpr std::int64_t kNsPerUnit = 65536LL * 1'000'000'000LL;

constexpr std::int32_t kMinSeconds = 1;
constexpr std::int32_t kMaxSeconds = 86400;
constexpr Address kArmTimerAddress{0x0B7A, 0x0152};

// A 32-bit countdown or interval of 0 lasts 2^32 ticks: decrementing 0 wraps round.
constexpr std::int64_t kWrap = std::int64_t{1} << 32;

__extension__ typedef __int128 Wide; // products of ns and the tick rate exceed 64 bits

std::int64_t floor_div(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<std::int64_t>(q);
}

std::int64_t ticks_left(std::uint32_t count) { return count == 0 ? kWrap : count; }

// What the elapsed ticks did: each one takes one off the countdown while counting; at zero the
// countdown starts again from T and the event falls due. Several expiries count as one.
void count_ticks(TimedEvent& ev, std::int64_t elapsed) {
    const std::int64_t left = ticks_left(ev.countdown);
    if (elapsed < left) {
        ev.countdown = static_cast<std::uint32_t>(left - elapsed);
        return;
    }
    ev.due = true;
    const std::int64_t period = ticks_left(ev.interval);
    ev.countdown = static_cast<std::uint32_t>(period - (elapsed - left) % period);
}

void catch_up(TimedEvent& ev, Clock& clock) {
    if (!ev.attached) { // the first operation of the run attaches the clock
        ev.attached = true;
        ev.attached_ns = clock.now_ns();
        ev.ticks_seen = 0;
        return;
    }
    const std::int64_t now = ticks_at(clock.now_ns() - ev.attached_ns);
    const std::int64_t elapsed = now - ev.ticks_seen;
    if (elapsed <= 0) return;
    ev.ticks_seen = now;
    if (ev.counting) count_ticks(ev, elapsed);
}

bool delivery_ready(const TimedEvent& ev) { return ev.pending && ev.on && !ev.held && ev.handler; }

TimedEvent& program_timer() { return console_state().timer; }

Clock& program_clock() {
    assert(console_state().clock != nullptr);
    return *console_state().clock;
}

} // namespace

std::uint32_t ticks_for_seconds(std::int32_t seconds) {
    const auto n = static_cast<std::uint32_t>(seconds);
    return 18 * n + (n + 2) / 5;
}

std::int64_t ticks_at(std::int64_t ns) { return floor_div(Wide{ns} * kTicksPerUnit, kNsPerUnit); }

std::int64_t tick_start_ns(std::int64_t tick) {
    return -floor_div(-(Wide{tick} * kNsPerUnit), kTicksPerUnit); // ceiling
}

bool arm_timer_in_range(std::int32_t seconds) { return seconds >= kMinSeconds && seconds <= kMaxSeconds; }

void arm_timer(TimedEvent& ev, Clock& clock, std::int32_t seconds, std::function<void()> handler) {
    if (!arm_timer_in_range(seconds)) fatal_error(kIllegalCall, kArmTimerAddress);
    catch_up(ev, clock);
    // A countdown under way starts again from this moment with the new length. An owed delivery
    // (on, not held, pending) stays owed and is made at the next event point.
    ev.interval = ticks_for_seconds(seconds);
    ev.countdown = ev.interval;
    ev.handler = std::move(handler);
}

void timer_on(TimedEvent& ev, Clock& clock) {
    catch_up(ev, clock);
    if (!ev.on && !ev.held) {
        ev.countdown = ev.interval;
        ev.counting = true;
    }
    // Inside the handler this ends the hold at once: an owed delivery goes at the next event point.
    ev.on = true;
    ev.held = false;
}

void timer_off(TimedEvent& ev, Clock& clock) {
    catch_up(ev, clock);
    ev.counting = false;
    ev.due = false;
    ev.on = false;
    ev.held = false;
    ev.pending = false;
}

void event_point(TimedEvent& ev, Clock& clock) {
    catch_up(ev, clock);
    if (ev.due) {
        ev.due = false;
        if (ev.on || ev.held) ev.pending = true; // otherwise the expiry is lost
    }
    if (!delivery_ready(ev)) return;
    ev.pending = false;
    ev.held = true;
    // The handler may arm a new one while it runs: call a copy, not the stored object.
    const std::function<void()> handler = ev.handler;
    handler();
    if (ev.on) ev.held = false; // an expiry meanwhile is delivered at the next event point
}

std::int64_t next_due_ns(const TimedEvent& ev, Clock& clock) {
    if (ev.due || delivery_ready(ev)) return clock.now_ns();
    if (!ev.counting) return -1;
    return ev.attached_ns + tick_start_ns(ev.ticks_seen + ticks_left(ev.countdown));
}

void arm_timer(std::int32_t seconds, std::function<void()> handler) {
    arm_timer(program_timer(), program_clock(), seconds, std::move(handler));
}

void timer_on() { timer_on(program_timer(), program_clock()); }

void timer_off() { timer_off(program_timer(), program_clock()); }

// Once the program is ending, nothing is delivered any more and nothing is waited for.
void event_point() {
    if (!console_state().ending) event_point(program_timer(), program_clock());
}

std::int64_t next_due_ns() {
    return console_state().ending ? -1 : next_due_ns(program_timer(), program_clock());
}

} // namespace torvex
