#pragma once
// The console's control events. The handler runs on a thread of its own that the system starts: it
// only sets a flag and signals the wake event, or, when the console is closing, gives it back and
// ends the process. The key sources look at the flags in the program's thread.
#include "terminal/windows/win32.h"

namespace torvex {

// Ctrl+Break is the break key; Ctrl+C, which reaches the handler only when the console did not
// deliver it as a key, is kept apart so that a console key source can give it as the key it is;
// closing the console window, logging off and shutting down give the console back and end with the
// status of a hang-up. Safe to call more than once.
void install_ctrl_handler();

// An auto-reset event that the handler (and a stream's reader) signal to wake a wait.
HANDLE wake_event();

// A Ctrl+Break (or a Ctrl+C sent to a program whose keys come from a stream) not yet delivered.
bool break_pending();
bool take_break();
// A Ctrl+C that came as a control event instead of a key.
bool take_ctrl_c();

} // namespace torvex
