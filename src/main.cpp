// Reads the command line, picks the devices, runs the calculator, and turns the program's end into the
// exit status.
#include "app/app.h"
#include "app/command_line.h"
#include "terminal/platform.h"
#include "terminal/standard_text.h"
#include "console/end_of_program.h"
#include "console/console.h"

#include <string_view>

int main(int argc, char** argv) {
    // Before any device: --help, --version and a wrong argument leave the terminal as it is.
    const torvex::AnswerWay answers{[](bool to_error, std::string_view text) {
                                        using torvex::StandardStream;
                                        return torvex::write_standard_text(to_error ? StandardStream::Error
                                                                                    : StandardStream::Output,
                                                                           text)
                                            .code;
                                    },
                                    torvex::system_language()};
    const torvex::CommandLine asked =
        torvex::answer_command_line(torvex::command_line_arguments(argc, argv), answers);
    if (!asked.start) return asked.status;
    torvex::Devices devices = asked.plain ? torvex::open_plain_devices() : torvex::open_devices();
    torvex::attach_console(*devices.keys, *devices.display, *devices.clock, asked.plain);
    // Every way out of the application passes through the console's end, which gives the terminal
    // back once; a signal that ends the program gives it back in its handler.
    try {
        if (asked.design) torvex::run_design_face();
        torvex::run_application();
    } catch (const torvex::EndOfProgram& end) {
        return end.status;
    }
}
