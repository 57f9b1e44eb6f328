#pragma once
// The signals the program handles. Handlers only set a flag and write a byte to the self-pipe (keeping
// errno), or give the terminal back; everything else happens at a safe point in the program's thread:
// a key wait that the pipe woke, or a frame about to be drawn.
#include <optional>

#include "terminal/key.h"

namespace torvex {

// SIGINT is Ctrl+Break; SIGWINCH a new size; SIGTSTP gives the terminal back and stops, SIGCONT takes
// it again; SIGPIPE is ignored; every other signal whose default is to end the process (SIGTERM,
// SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, a crash, ...) gives the terminal back and then ends the process
// as that signal does, so its parent sees the death it sent. A signal ignored at start stays ignored;
// one already taken (a sanitizer's) is left to its taker. Safe to call more than once.
void install_signal_handling();

// Gives the terminal back and ends the process of sig, with the signal's own default action.
[[noreturn]] void die_of_signal(int sig) noexcept;

// The read end of the self-pipe, for poll; -1 before install_signal_handling.
int wake_fd();
// Empties the self-pipe after poll saw it readable.
void drain_wake();

// A Ctrl+Break (SIGINT) not yet delivered as a key.
bool break_pending();
bool take_break();

// A resize or a continue after a stop not yet delivered, as the key sources hand it on:
// Key::screen_changed(resumed). After a continue the program's terminal modes are taken again here.
std::optional<Key> take_screen_change();

// Waits up to wait_ms (negative: without limit) for fd or the self-pipe (a signal). Gives fd's poll
// events (0: nothing on fd, or woken by a signal).
short wait_for_input(int fd, int wait_ms);

} // namespace torvex
