#pragma once
// The signals the program handles. Handlers only set a flag and write a byte to the self-pipe (keeping
// errno), or give the terminal back; everything else happens at a safe point in the program's thread:
// a key wait that the pipe woke, or a frame about to be drawn.
#include <optional>

#include "terminal/key.h"

namespace torvex {

// SIGINT is Ctrl+Break; SIGWINCH a new size; SIGTSTP gives the terminal back and stops, SIGCONT takes
// it again; SIGTERM, SIGHUP and SIGQUIT give it back and end with status 128 + the signal; SIGPIPE is
// ignored; a crash (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) gives it back and then crashes. Safe to
// call more than once.
void install_signal_handling();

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
