// The timed event (timed_event.h): its ticks of the PC timer, on a fake clock.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/test_devices.h"
#include "console/program_end.h"
#include "console/timed_event.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kSec = 1'000'000'000;
constexpr double kTickNs = 65536e9 / 1193182; // 54.9254 ms

// The time of the end of tick k after the clock was attached, within a nanosecond.
double tick_ns(std::int64_t k) { return static_cast<double>(k) * kTickNs; }

TEST(TimedEventTicks, SecondsToTicks) {
    const std::vector<std::pair<std::int32_t, std::uint32_t>> cases = {
        {1, 18}, {2, 36}, {3, 55}, {4, 73}, {5, 91}, {6, 109}, {10, 182}, {60, 1092}, {86400, 1572480},
    };
    for (const auto& [seconds, ticks] : cases) EXPECT_EQ(ticks_for_seconds(seconds), ticks) << seconds;
}

TEST(TimedEventTicks, TickBoundariesAreExactOverManyDays) {
    EXPECT_EQ(ticks_at(0), 0);
    EXPECT_EQ(ticks_at(54'925'401), 0);
    EXPECT_EQ(ticks_at(54'925'402), 1);
    EXPECT_EQ(ticks_at(3600 * kSec), 65543);
    EXPECT_EQ(ticks_at(40 * 86400 * kSec), 62921707); // the product with the rate needs 80 bits
    for (std::int64_t k : {std::int64_t{1}, std::int64_t{182}, std::int64_t{1193182}, std::int64_t{62921707},
                           std::int64_t{10'000'000'000}}) {
        const std::int64_t start = tick_start_ns(k);
        EXPECT_EQ(ticks_at(start), k);
        EXPECT_EQ(ticks_at(start - 1), k - 1);
    }
}

TEST(TimedEventTicks, ArmTimerRange) {
    for (std::int32_t s : {0, -1, 86401, INT_MIN, INT_MAX}) EXPECT_FALSE(arm_timer_in_range(s)) << s;
    for (std::int32_t s : {1, 10, 86400}) EXPECT_TRUE(arm_timer_in_range(s)) << s;
}

// One record on a fake clock; the handler notes the time of each call after t0, when the clock was
// attached by the first operation.
class Timer : public ::testing::Test {
protected:
    FakeClock clock;
    TimedEvent ev;
    const std::int64_t t0 = clock.now_ns();
    std::vector<std::int64_t> calls;
    std::function<void()> inside; // what the handler does besides noting the call

    void arm(std::int32_t seconds) {
        arm_timer(ev, clock, seconds, [this] {
            calls.push_back(now());
            if (inside) inside();
        });
    }
    std::int64_t now() { return clock.now_ns() - t0; }
    void at(std::int64_t ns) { clock.set_ns(t0 + ns); }
    // An event point every step until the time until.
    void poll_until(std::int64_t until, std::int64_t step = kMs / 10) {
        while (now() < until) {
            clock.advance_ns(step);
            event_point(ev, clock);
        }
    }
};

TEST_F(Timer, FirstDeliveryTTicksAfterTimerOnWhateverThePhase) {
    for (double phase : {0.0, 0.25, 0.5, 0.999}) {
        SCOPED_TRACE(phase);
        ev = {};
        calls.clear();
        at(0);
        arm(10);
        const auto on_at = static_cast<std::int64_t>(phase * kTickNs);
        at(on_at);
        timer_on(ev, clock);
        poll_until(11 * kSec);
        ASSERT_FALSE(calls.empty());
        const std::int64_t delay = calls[0] - on_at;
        EXPECT_GE(delay, 9'940 * kMs);
        EXPECT_LE(static_cast<double>(delay), tick_ns(182) + kMs / 10); // 9.9964 s
        EXPECT_NEAR(static_cast<double>(calls[0]), tick_ns(182), kMs / 10);
    }
}

TEST_F(Timer, LaterDeliveriesCountFromTheExpiryNotFromTheDelivery) {
    arm(10);
    timer_on(ev, clock);
    poll_until(60 * kSec, 150 * kMs); // event points come late, by up to 150 ms
    ASSERT_EQ(calls.size(), 6u);
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const double late = static_cast<double>(calls[k]) - tick_ns(182 * static_cast<std::int64_t>(k + 1));
        EXPECT_GE(late, 0) << k;
        EXPECT_LT(late, 150 * kMs) << k;
    }
}

TEST_F(Timer, OffAtFiveOnAtSevenDeliversTenSecondsLater) {
    arm(10);
    timer_on(ev, clock);
    poll_until(5 * kSec);
    timer_off(ev, clock);
    poll_until(7 * kSec);
    timer_on(ev, clock);
    poll_until(18 * kSec);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GE(calls[0], 7 * kSec + 9'940 * kMs);
    EXPECT_LE(calls[0], 7 * kSec + 9'997 * kMs);
}

TEST_F(Timer, LongBlockGivesOneDeliveryThenTheChainGoesOn) {
    arm(10);
    timer_on(ev, clock);
    at(25 * kSec); // inside a console operation: no event point for 25 s
    event_point(ev, clock);
    event_point(ev, clock);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], 25 * kSec);
    poll_until(35 * kSec);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(static_cast<double>(calls[1]), tick_ns(3 * 182), kMs / 10); // about 30 s
}

TEST_F(Timer, ExpiryWhileTheHandlerRunsIsDeliveredAfterItReturns) {
    arm(10);
    inside = [this] {
        if (calls.size() > 1) return;
        clock.advance_ns(12 * kSec); // longer than the interval
        event_point(ev, clock);      // held: nothing inside the handler
        EXPECT_EQ(calls.size(), 1u);
    };
    timer_on(ev, clock);
    poll_until(10 * kSec);
    ASSERT_EQ(calls.size(), 1u);
    const std::int64_t returned = now();
    event_point(ev, clock);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], returned);
    event_point(ev, clock);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Timer, TimerOnInsideTheHandlerEndsTheHold) {
    arm(10);
    int depth = 0, deepest = 0;
    inside = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (calls.size() == 1) {
            clock.advance_ns(11 * kSec);
            event_point(ev, clock); // the expiry is owed, but held
            EXPECT_EQ(calls.size(), 1u);
            timer_on(ev, clock);    // on already: the countdown goes on, the hold ends
            event_point(ev, clock); // so the owed delivery is made here
            EXPECT_EQ(calls.size(), 2u);
        }
        --depth;
    };
    timer_on(ev, clock);
    poll_until(10 * kSec);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(deepest, 2);
    poll_until(31 * kSec);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(static_cast<double>(calls[2]), tick_ns(3 * 182), kMs / 10);
}

TEST_F(Timer, TimerOffAfterAnExpiryDropsIt) {
    arm(10);
    timer_on(ev, clock);
    at(10 * kSec);
    timer_off(ev, clock);
    event_point(ev, clock);
    poll_until(15 * kSec, 10 * kMs);
    EXPECT_TRUE(calls.empty());
    // Switching on again at once does not bring the dropped expiry back: the count starts afresh.
    timer_on(ev, clock);
    at(26 * kSec);
    timer_off(ev, clock);
    timer_on(ev, clock);
    event_point(ev, clock);
    EXPECT_TRUE(calls.empty());
    poll_until(40 * kSec, 10 * kMs);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GE(calls[0], 35'940 * kMs);
}

TEST_F(Timer, ArmingAgainRestartsTheCountdownAndReplacesTheHandler) {
    arm(10);
    timer_on(ev, clock);
    poll_until(5 * kSec);
    int second = 0;
    arm_timer(ev, clock, 2, [&] { ++second; });
    poll_until(9 * kSec);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(second, 2); // at about 7 s and 9 s
}

TEST_F(Timer, HandlerMayReplaceItselfWhileRunning) {
    int replacement = 0;
    std::string seen;
    arm_timer(ev, clock, 10, [this, &replacement, &seen, word = std::string(40, 'w')] {
        arm_timer(ev, clock, 1, [&replacement] { ++replacement; });
        seen = word; // the running handler's own captures outlive its replacement
    });
    timer_on(ev, clock);
    poll_until(12 * kSec, kMs);
    EXPECT_EQ(seen, std::string(40, 'w'));
    EXPECT_EQ(replacement, 2); // 1 s after the first call, and again
}

TEST_F(Timer, NothingIsDeliveredWithoutHandler) {
    TimedEvent bare; // switched on, never armed
    timer_on(bare, clock);
    clock.advance_ns(60 * kSec);
    event_point(bare, clock);
    EXPECT_FALSE(bare.pending);
}

TEST_F(Timer, NextDueTime) {
    EXPECT_EQ(next_due_ns(ev, clock), -1);
    arm(10);
    EXPECT_EQ(next_due_ns(ev, clock), -1); // armed but off
    at(kSec);
    timer_on(ev, clock);
    const std::int64_t first = next_due_ns(ev, clock);
    EXPECT_NEAR(static_cast<double>(first - t0), tick_ns(18 + 182), 1.0); // counted from the tick of 1 s
    // The first event point at or after that time delivers; one just before does not.
    at(first - t0 - 1);
    event_point(ev, clock);
    EXPECT_TRUE(calls.empty());
    at(first - t0);
    event_point(ev, clock);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_NEAR(static_cast<double>(next_due_ns(ev, clock) - t0), tick_ns(18 + 2 * 182), 1.0);
    // Not looked at for a while: the expiry already passed, so an event point is wanted now.
    at(25 * kSec);
    EXPECT_LE(next_due_ns(ev, clock), clock.now_ns());
    event_point(ev, clock);
    EXPECT_NEAR(static_cast<double>(next_due_ns(ev, clock) - t0), tick_ns(18 + 3 * 182), 1.0);
    timer_off(ev, clock);
    EXPECT_EQ(next_due_ns(ev, clock), -1);
}

TEST_F(Timer, NextDueIsNowWhileADeliveryIsOwed) {
    arm(10);
    inside = [this] {
        if (calls.size() > 1) return;
        clock.advance_ns(11 * kSec);
        event_point(ev, clock);
    };
    timer_on(ev, clock);
    poll_until(10 * kSec);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(ev.pending);
    EXPECT_EQ(next_due_ns(ev, clock), clock.now_ns());
}

TEST_F(Timer, LongestIntervalIsAccepted) {
    arm(86400);
    timer_on(ev, clock);
    EXPECT_EQ(ev.interval, 1572480u);
    EXPECT_NEAR(static_cast<double>(next_due_ns(ev, clock) - t0), tick_ns(1572480), 1.0);
}

TEST(TimedEventProgram, OutOfRangeEndsWithTheFatalReport) {
    for (std::int32_t seconds : {0, -1, 86401}) {
        SCOPED_TRACE(seconds);
        testing::Harness h;
        bool called = false;
        const int status = h.run([&] {
            arm_timer(seconds, [&] { called = true; });
            timer_on();
            event_point();
        });
        EXPECT_NE(status, -1);
        bool reported = false;
        for (const std::string& row : h.rows(h.display.last())) {
            reported |= row == "Chiamata di funzione non lecita nel modulo VARPEN6  all'indirizzo 0B7A:0152";
        }
        EXPECT_TRUE(reported);
        EXPECT_FALSE(called);
    }
}

TEST(TimedEventProgram, NothingIsDeliveredOrAwaitedOnceTheProgramIsEnding) {
    testing::Harness h;
    int calls = 0;
    const int status = h.run([&] {
        arm_timer(1, [&] { ++calls; });
        timer_on();
        user_break();
    });
    EXPECT_EQ(status, kStatusInterrupt);
    h.clock.advance_ns(5 * kSec); // the program's timer is due, but the console is ending
    EXPECT_EQ(next_due_ns(), -1);
    event_point();
    EXPECT_EQ(calls, 0);
}

TEST(TimedEventProgram, ProgramRecordOnTheConsoleClock) {
    testing::Harness h;
    int calls = 0;
    std::int64_t when = 0;
    const std::int64_t start = h.clock.now_ns();
    const int status = h.run([&] {
        arm_timer(1, [&] {
            ++calls;
            when = h.clock.now_ns() - start;
        });
        timer_on();
        while (calls == 0) {
            h.clock.advance_ns(kMs);
            event_point();
        }
        timer_off();
        h.clock.advance_ns(5 * kSec);
        event_point();
    });
    EXPECT_EQ(status, -1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(static_cast<double>(when), tick_ns(18), kMs);
}

} // namespace
} // namespace torvex::testing
