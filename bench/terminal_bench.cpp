// The calculator on a real pseudo-terminal, read back by libvterm: the bytes each screen costs, the
// time to the first complete frame, key-to-echo latency, processor time while the exit screen waits,
// and peak memory, beside /bin/true and a dialog menu box of the same size; and the renderer's own
// cost in each colour depth, timed in-process. Every figure is a median
// over several runs; ratios are taken within one round and their median printed. It prints a table
// and never fails on a figure.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "term/pty_harness.h"
#include "term/screen_rows.h"
#include "term/walk_steps.h"
#ifdef TORVEX_RENDER_FIGURES
#include "render_figures.h"
#endif

namespace torvex::testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kStartRounds = 15;
constexpr int kWalkRounds = 3;
constexpr int kEchoKeys = 200;
constexpr int kIdleSessions = 3;
constexpr int kIdleWindowMs = 9000; // inside the exit screen's ten seconds
constexpr const char* kDialog = "/usr/bin/dialog";

double ms_since(SteadyClock::time_point t) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "terminal_bench: %s\n", what.c_str());
    std::exit(1);
}

std::vector<std::string> rows_of(const VtScreen& s) {
    std::vector<std::string> rows;
    for (int r = 1; r <= s.rows(); ++r) rows.push_back(s.row(r));
    return rows;
}

// The screen's own text: its rows as UTF-8, trailing blanks kept.
std::size_t text_bytes(const VtScreen& s) {
    std::size_t n = 0;
    for (const auto& r : rows_of(s)) n += r.size();
    return n;
}

// Reads until nothing has come for quiet_ms.
void settle(PtyProgram& p, int quiet_ms) {
    std::size_t seen = p.output().size();
    auto last = SteadyClock::now();
    while (ms_since(last) < quiet_ms) {
        p.pump_once(std::max(1, quiet_ms - static_cast<int>(ms_since(last))));
        if (p.output().size() != seen) seen = p.output().size(), last = SteadyClock::now();
    }
}

void need(bool ok, const std::string& what) {
    if (!ok) fail("gave up waiting for " + what);
}

void wait_text(PtyProgram& p, const std::string& text) {
    need(p.wait_until([&](const VtScreen& s) { return shows_text(s, text); }, 10000), "\"" + text + "\"");
}

long status_field(pid_t pid, const char* name) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

double cpu_ms(pid_t pid) { return process_cpu_seconds(pid).value_or(0) * 1000; }

// ---- the calculator's screens -----------------------------------------------------------------

struct ScreenCost {
    std::string screen;
    double bytes = 0, text = 0;
};

struct WalkResult {
    std::vector<ScreenCost> screens;
    double peak_kb = 0;
};

WalkResult walk_once() {
    WalkResult out;
    PtyProgram p;
    need(p.wait_until(shows_first_screen, 10000), "the first screen");
    settle(p, 100);
    out.screens.push_back({"first screen", static_cast<double>(p.output().size()),
                           static_cast<double>(text_bytes(p.screen()))});
    for (const Step& step : walk()) {
        const std::size_t before = p.output().size();
        for (const auto& [keys, then] : step.keys_then) {
            p.send(keys);
            wait_text(p, then);
        }
        settle(p, 100);
        if (step.screen)
            out.screens.push_back({step.screen, static_cast<double>(p.output().size() - before),
                                   static_cast<double>(text_bytes(p.screen()))});
    }
    out.peak_kb = static_cast<double>(process_peak_kb(p.pid()));
    p.send(" ");
    if (p.wait_exit(10000) != 0) fail("the program did not end normally after the walk");
    return out;
}

// The same walk drawn through ncurses: each key here asks it for the next of the same screens.
std::vector<ScreenCost> ncurses_walk_once() {
    std::vector<ScreenCost> out;
#ifdef TORVEX_NCURSES_SCREENS
    PtyOptions o;
    o.colorterm = nullptr; // it draws in the 256-colour palette either way
    o.command = {TORVEX_NCURSES_SCREENS};
    PtyProgram p(o);
    need(p.wait_until(shows_first_screen, 10000), "ncurses' first screen");
    settle(p, 100);
    out.push_back({"first screen", static_cast<double>(p.output().size()), 0});
    for (const Step& step : walk()) {
        const std::size_t before = p.output().size();
        for (const auto& [keys, then] : step.keys_then) {
            p.send("n");
            wait_text(p, then);
        }
        settle(p, 100);
        if (step.screen) out.push_back({step.screen, static_cast<double>(p.output().size() - before), 0});
    }
    p.send("n");
    p.wait_exit(10000);
#endif
    return out;
}

// The first screen's bytes on another terminal type (one without the repeat sequence, beside the
// bound that holds without it).
double first_screen_bytes(const char* term) {
    std::vector<double> bytes;
    for (int i = 0; i < kWalkRounds; ++i) {
        PtyOptions o;
        o.term = term;
        PtyProgram p(o);
        need(p.wait_until(shows_first_screen, 10000), std::string("the first screen on ") + term);
        settle(p, 100);
        bytes.push_back(static_cast<double>(p.output().size()));
        p.signal(SIGTERM);
        p.wait_exit();
    }
    return median(bytes);
}

// Seconds that bytes take over a 9600-baud line: ten bits a byte (start, eight data, stop).
double seconds_at_9600(double bytes) { return bytes * 10 / 9600; }

// ---- dialog --------------------------------------------------------------------------------------

PtyOptions dialog_options() {
    PtyOptions o;
    o.colorterm = nullptr;
    // clang-format off
    o.command = {kDialog, "--menu", "MENU PRINCIPALE", "12", "57", "4",
                 "A", "Determina L e C per una determinata FR", "B", "Determina FR per determinati valori di L e C",
                 "C", "Calcolo della bobina", "X", "Esci dal programma"};
    // clang-format on
    return o;
}

struct DialogFrame {
    std::vector<std::string> rows; // the menu box once complete
    std::size_t bytes = 0, text = 0;
};

// dialog's first screen: every byte until it has been quiet for 200 ms.
DialogFrame dialog_frame() {
    PtyProgram p(dialog_options());
    wait_text(p, "Esci dal programma");
    settle(p, 200);
    DialogFrame f{rows_of(p.screen()), p.output().size(), text_bytes(p.screen())};
    p.signal(SIGTERM);
    p.wait_exit();
    return f;
}

// ---- rounds --------------------------------------------------------------------------------------

struct StartRound {
    double torvex_ms, torvex_cpu_ms, torvex_peak_kb, true_ms, true_cpu_ms, dialog_ms, dialog_cpu_ms,
        dialog_peak_kb, shared_ms, shared_cpu_ms, shared_peak_kb;
};

// The program built with the shared C++ runtime (-DTORVEX_STATIC_CXX_RUNTIME=OFF), when scripts/bench
// names it in TORVEX_SHARED_RUNTIME_PROGRAM: its start is measured beside the default build's.
const char* shared_runtime_program() {
    const char* path = std::getenv("TORVEX_SHARED_RUNTIME_PROGRAM");
    return path != nullptr && *path != '\0' ? path : nullptr;
}

// The time to the first screen, the processor time and the peak memory then, of the program itself or
// of another build of it.
void time_start(const PtyOptions& o, double& ms, double& cpu, double& peak_kb) {
    PtyProgram p(o);
    need(p.wait_until(shows_first_screen, 10000), "the first screen");
    ms = ms_since(p.forked_at());
    p.pump(50); // asleep in its key wait, so the processor time read is complete
    cpu = cpu_ms(p.pid());
    peak_kb = static_cast<double>(process_peak_kb(p.pid()));
    p.signal(SIGTERM);
    p.wait_exit();
}

StartRound start_round(const DialogFrame& dialog) {
    StartRound r{};
    time_start({}, r.torvex_ms, r.torvex_cpu_ms, r.torvex_peak_kb);
    if (const char* shared = shared_runtime_program())
        time_start({.command = {shared}}, r.shared_ms, r.shared_cpu_ms, r.shared_peak_kb);
    {
        PtyProgram p({.command = {"/bin/true"}});
        need(p.wait_exit(10000).has_value(), "/bin/true");
        r.true_ms = ms_since(p.forked_at());
        r.true_cpu_ms = p.cpu_seconds().value_or(0) * 1000;
    }
    {
        PtyProgram p(dialog_options());
        need(p.wait_until([&](const VtScreen& s) { return rows_of(s) == dialog.rows; }, 10000),
             "dialog's menu");
        r.dialog_ms = ms_since(p.forked_at());
        p.pump(50);
        r.dialog_cpu_ms = cpu_ms(p.pid());
        r.dialog_peak_kb = static_cast<double>(process_peak_kb(p.pid()));
        p.signal(SIGTERM);
        p.wait_exit();
    }
    return r;
}

// Digits typed one at a time into the frequency entry, each timed until libvterm shows it.
std::vector<double> echo_times() {
    PtyProgram p;
    need(p.wait_until(shows_first_screen, 10000), "the first screen");
    p.send("a");
    wait_text(p, "A) Calcola L per");
    p.send("a");
    wait_text(p, "Frequenza di risonanza FR in kHZ?");
    settle(p, 50);
    std::vector<double> times;
    const std::string prompt = " Frequenza di risonanza FR in kHZ? ";
    int row = 1;
    while (row < 25 && p.screen().row(row).rfind(prompt, 0) != 0) ++row;
    for (int i = 0; i < kEchoKeys; ++i) {
        const std::string digit(1, static_cast<char>('1' + i % 9));
        const auto sent = SteadyClock::now();
        p.send(digit);
        need(p.wait_until([&](const VtScreen& s) {
            return s.row(row).compare(0, prompt.size() + 1, prompt + digit) == 0 && s.cursor_visible() &&
                   s.cursor_col() == static_cast<int>(prompt.size()) + 2;
        }),
             "the echo");
        times.push_back(ms_since(sent));
        p.send("\x7f");
        need(p.wait_until(
                 [&](const VtScreen& s) { return s.cursor_col() == static_cast<int>(prompt.size()) + 1; }),
             "the erase");
    }
    p.signal(SIGTERM);
    p.wait_exit();
    return times;
}

struct IdleFigures {
    double cpu_ms, wakeups, wall_ms;
};

// Sessions side by side on the exit screen: processor time and wake-ups over most of its ten
// seconds, and the wall time until it ends by itself.
std::vector<IdleFigures> idle_figures() {
    std::vector<std::unique_ptr<PtyProgram>> ps;
    std::vector<double> cpu0, wake0;
    std::vector<SteadyClock::time_point> shown;
    for (int i = 0; i < kIdleSessions; ++i) {
        ps.push_back(std::make_unique<PtyProgram>());
        PtyProgram& p = *ps.back();
        need(p.wait_until(shows_first_screen, 10000), "the first screen");
        p.send("x");
        wait_text(p, "∙∙∙--");
        shown.push_back(SteadyClock::now());
    }
    for (auto& p : ps) settle(*p, 50);
    for (auto& p : ps) {
        cpu0.push_back(cpu_ms(p->pid()));
        wake0.push_back(static_cast<double>(status_field(p->pid(), "voluntary_ctxt_switches")));
    }
    const auto window = SteadyClock::now();
    while (ms_since(window) < kIdleWindowMs - 50.0 * kIdleSessions)
        for (auto& p : ps) p->pump_once(10);
    std::vector<IdleFigures> out;
    for (std::size_t i = 0; i < ps.size(); ++i)
        out.push_back({cpu_ms(ps[i]->pid()) - cpu0[i],
                       static_cast<double>(status_field(ps[i]->pid(), "voluntary_ctxt_switches")) - wake0[i],
                       0});
    for (std::size_t i = 0; i < ps.size(); ++i) {
        if (ps[i]->wait_exit(5000) != 0) fail("the exit screen did not end by itself");
        out[i].wall_ms = ms_since(shown[i]);
    }
    return out;
}

// ---- the table -----------------------------------------------------------------------------------

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

int run() {
    if (::access(kDialog, X_OK) != 0) fail(std::string(kDialog) + " is needed (apt-get install dialog)");
    std::printf("TORVEX on a pseudo-terminal (80x25, TERM=xterm-256color), read back by libvterm\n\n");

    std::vector<WalkResult> walks;
    for (int i = 0; i < kWalkRounds; ++i) walks.push_back(walk_once());
    const DialogFrame dialog = dialog_frame();

    std::vector<std::vector<ScreenCost>> nc_walks;
    for (int i = 0; i < kWalkRounds; ++i) nc_walks.push_back(ncurses_walk_once());
    const bool with_ncurses = !nc_walks[0].empty();

    // The figures are printed as markdown blocks that scripts/refresh-figures copies into the documents.
    std::printf("<!-- figures terminal-bytes -->\n");
    std::printf("| screen | bytes | ncurses bytes | ratio | at 9600 baud | ncurses at 9600 baud | own text | "
                "bytes / text |\n");
    std::printf("|---|--:|--:|--:|--:|--:|--:|--:|\n");
    double first_ratio = 0, first_text = 0;
    int above_ncurses = 0;
    for (std::size_t s = 0; s < walks[0].screens.size(); ++s) {
        std::vector<double> bytes, text, nc;
        for (const auto& w : walks) bytes.push_back(w.screens[s].bytes), text.push_back(w.screens[s].text);
        if (with_ncurses)
            for (const auto& w : nc_walks) nc.push_back(w[s].bytes);
        const double ratio = median(bytes) / median(text);
        if (s == 0) first_ratio = ratio, first_text = median(text);
        std::printf("| %s | %.0f | ", walks[0].screens[s].screen.c_str(), median(bytes));
        if (with_ncurses) {
            above_ncurses += median(bytes) > median(nc);
            std::printf("%.0f | %.2f | %.2f s | %.2f s | ", median(nc), median(bytes) / median(nc),
                        seconds_at_9600(median(bytes)), seconds_at_9600(median(nc)));
        } else {
            std::printf(" |  | %.2f s |  | ", seconds_at_9600(median(bytes)));
        }
        std::printf("%.0f | %.2f |\n", median(text), ratio);
    }
    const double no_repeat = first_screen_bytes("rxvt-unicode-256color");
    std::printf(
        "| first screen without the repeat sequence (rxvt-unicode-256color) | %.0f |  |  | %.2f s |  | "
        "%.0f | %.2f |\n",
        no_repeat, seconds_at_9600(no_repeat), first_text, no_repeat / first_text);
    std::printf(
        "| `dialog` menu box of the same size (first screen) | %zu |  |  | %.2f s |  | %zu | %.2f |\n",
        dialog.bytes, seconds_at_9600(static_cast<double>(dialog.bytes)), dialog.text,
        static_cast<double>(dialog.bytes) / static_cast<double>(dialog.text));
    std::printf(
        "\nMedians of %d walks. ncurses: the same screens drawn through ncurses in 256 colours. At 9600 "
        "baud:\n"
        "seconds at ten bits a byte. Own text: the screen's 25 rows as UTF-8. The screens after the first\n"
        "include the echo of the values typed on them.\n",
        kWalkRounds);
    std::printf("<!-- end figures terminal-bytes -->\n\n");

    std::vector<StartRound> rounds;
    for (int i = 0; i < kStartRounds; ++i) rounds.push_back(start_round(dialog));
    auto col = [&](double StartRound::*f) {
        std::vector<double> v;
        for (const auto& r : rounds) v.push_back(r.*f);
        return v;
    };
    std::vector<double> vs_dialog, vs_true, cpu_vs_dialog;
    for (const auto& r : rounds) {
        vs_dialog.push_back(r.torvex_ms / r.dialog_ms);
        vs_true.push_back(r.torvex_ms / r.true_ms);
        cpu_vs_dialog.push_back(r.torvex_cpu_ms / r.dialog_cpu_ms);
    }
    const double torvex_cpu = median(col(&StartRound::torvex_cpu_ms));
    const double dialog_cpu = median(col(&StartRound::dialog_cpu_ms));
    const std::vector<double> echo = echo_times();
    const auto idle = idle_figures();
    std::vector<double> idle_cpu, idle_wakes, idle_wall;
    for (const auto& f : idle)
        idle_cpu.push_back(f.cpu_ms), idle_wakes.push_back(f.wakeups), idle_wall.push_back(f.wall_ms);
    const double idle_window_s = (kIdleWindowMs - 50.0 * kIdleSessions) / 1000;
    std::vector<double> peaks;
    for (const auto& w : walks) peaks.push_back(w.peak_kb);

    std::printf("<!-- figures terminal-times -->\n");
    std::printf("| figure | TORVEX | beside |\n|---|---|---|\n");
    std::printf("| start to first complete frame, processor time | %.2f ms | `dialog` %.2f ms (ratio %.2f); "
                "`/bin/true` %.2f ms |\n",
                torvex_cpu, dialog_cpu, median(cpu_vs_dialog), median(col(&StartRound::true_cpu_ms)));
    std::printf("| start to first complete frame, wall time | %.2f ms | `dialog` %.2f ms (ratio %.2f); "
                "`/bin/true` %.2f ms (ratio %.2f) |\n",
                median(col(&StartRound::torvex_ms)), median(col(&StartRound::dialog_ms)), median(vs_dialog),
                median(col(&StartRound::true_ms)), median(vs_true));
    if (shared_runtime_program() != nullptr) {
        std::vector<double> shared_vs_dialog;
        for (const auto& r : rounds) shared_vs_dialog.push_back(r.shared_ms / r.dialog_ms);
        std::printf(
            "| the same with the shared C++ runtime (`-DTORVEX_STATIC_CXX_RUNTIME=OFF`): processor time, "
            "wall time, peak memory at the first frame | %.2f ms, %.2f ms, %.0f kB | `dialog` ratio "
            "%.2f (wall time) |\n",
            median(col(&StartRound::shared_cpu_ms)), median(col(&StartRound::shared_ms)),
            median(col(&StartRound::shared_peak_kb)), median(shared_vs_dialog));
    }
    std::printf(
        "| key to echo in a numeric entry | %.3f ms median, %.3f ms 90th percentile | fastest %.3f ms |\n",
        median(echo), percentile(echo, 0.9), percentile(echo, 0.0));
    std::printf(
        "| processor time while the farewell screen waits (%.2f s of its 10 s) | %.3f ms, %.0f wake-ups | "
        "it ended by itself %.0f ms after it was shown |\n",
        idle_window_s, median(idle_cpu), median(idle_wakes), median(idle_wall));
    const double start_peak = median(col(&StartRound::torvex_peak_kb));
    const double dialog_peak = median(col(&StartRound::dialog_peak_kb));
    std::printf("| peak memory (VmHWM) at the first complete frame | %.0f kB | `dialog` %.0f kB with its "
                "menu shown |\n",
                start_peak, dialog_peak);
    std::printf(
        "| peak memory (VmHWM) at the end of a walk through every screen | %.0f kB | `dialog` %.0f kB "
        "with its menu shown |\n",
        median(peaks), dialog_peak);
    std::printf("\nMedians of %d start rounds (each starts every program of the table once), %d keys, %d "
                "waiting sessions, "
                "%d walks.\n",
                kStartRounds, kEchoKeys, kIdleSessions, kWalkRounds);
    std::printf("<!-- end figures terminal-times -->\n\n");

#ifdef TORVEX_RENDER_FIGURES
    const bench::RenderFigures render = bench::render_figures();
    std::printf("<!-- figures terminal-render -->\n");
    std::printf("| the renderer, in-process | 16 colours | 256 colours | 24-bit colour | bytes (24-bit) |\n"
                "|---|--:|--:|--:|--:|\n");
    const char* what[] = {"a one-cell echo (a digit typed at a prompt)", "a frame that changed nothing",
                          "the first screen, drawn whole", "main menu to the resonance sub-menu"};
    for (std::size_t w = 0; w < render.cost.size(); ++w) {
        std::printf("| %s |", what[w]);
        for (const auto& c : render.cost[w]) std::printf(" %.2f µs |", c.us);
        std::printf(" %.0f |\n", render.cost[w][2].bytes);
    }
    std::printf("\nMicroseconds per frame turned into bytes, median of 7 runs of 2,000 to 20,000 frames.\n");
    std::printf("<!-- end figures terminal-render -->\n\n");
#endif

    std::printf("Goals\n");
    std::printf("  first frame within 1.2 x its text:          %.2f x   %s\n", first_ratio,
                verdict(first_ratio <= 1.2));
    if (with_ncurses)
        std::printf("  every screen no more than ncurses sends:     %d of %zu above   %s\n", above_ncurses,
                    walks[0].screens.size(), verdict(above_ncurses == 0));
#ifdef TORVEX_RENDER_FIGURES
    double slowest_echo = 0;
    for (const auto& c : render.cost[0]) slowest_echo = std::max(slowest_echo, c.us);
    std::printf("  a one-cell echo within 10 us in every depth: %.2f us at most   %s\n", slowest_echo,
                verdict(slowest_echo <= 10));
#endif
    std::printf("  start-up processor time below dialog's:     %.2f ms vs %.2f ms   %s\n", torvex_cpu,
                dialog_cpu, verdict(torvex_cpu < dialog_cpu));
    std::printf("  first frame under 0.75 x dialog's menu:     %.2f x   %s\n", median(vs_dialog),
                verdict(median(vs_dialog) < 0.75));
    std::printf("  peak memory at start-up below dialog's:     %.0f kB vs %.0f kB   %s\n", start_peak,
                dialog_peak, verdict(start_peak < dialog_peak));
    std::printf("  no measurable processor time while waiting: %.3f ms in %.2f s   %s\n", median(idle_cpu),
                idle_window_s, verdict(median(idle_cpu) < 1.0));
    return 0;
}

} // namespace
} // namespace torvex::testing

int main() {
    // dialog draws its box in UTF-8 as a terminal of today would have it; the calculator ignores the locale.
    ::setenv("LANG", "C.UTF-8", 1);
    return torvex::testing::run();
}
