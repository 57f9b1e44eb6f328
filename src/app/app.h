#pragma once
// The start-up routine and the navigation loop over the screens.
namespace torvex {

enum class Screen {
    MAIN_MENU,
    LC_MENU,
    L_CALC,
    C_CALC,
    FR_CALC,
    COIL_MENU,
    COIL_L,
    TURNS,
    TURNS_FOR_L,
    EXIT_SCREEN,
};

// Prepares the console, shows the title and runs the screens. Never returns: the program ends inside
// the exit screen (or through a report), by throwing EndOfProgram.
[[noreturn]] void run_application();

} // namespace torvex
