#pragma once
// The start-up routine and the navigation loop over the screens.
namespace torvex {

// Prepares the console, shows the title and runs the screens. Never returns: the program ends inside
// the exit screen (or through a report), by throwing EndOfProgram.
[[noreturn]] void run_application();

// The same console, and the design face's menu in place of the title: the antenna around the trap.
[[noreturn]] void run_design_face();

} // namespace torvex
