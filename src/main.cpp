// Picks the devices, runs the calculator, and turns the program's end into the exit status.
#include "app/app.h"
#include "terminal/platform.h"
#include "console/end_of_program.h"
#include "console/console.h"

int main() {
    torvex::Devices devices = torvex::open_devices();
    torvex::attach_console(*devices.keys, *devices.display, *devices.clock);
    try {
        torvex::run_application();
    } catch (const torvex::EndOfProgram& end) {
        devices.display->restore();
        return end.status;
    }
}
