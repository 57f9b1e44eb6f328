#pragma once
// The start-up routine and the navigation loop over the screens.
namespace torvex {

// Prepares the console, shows the title and runs the screens. Never returns: the program ends inside
// the exit screen (or through a report), by throwing EndOfProgram.
[[noreturn]] void run_application();
// The same for the design face (the antenna around the trap): its menu in place of the main menu.
[[noreturn]] void run_design_face();

} // namespace torvex
