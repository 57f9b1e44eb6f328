// Reads the command line, picks the devices, runs the calculator, and turns the program's end into the
// exit status.
#include "app/app.h"
#include "app/command_line.h"
#include "terminal/platform.h"
#include "terminal/standard_text.h"
#include "console/end_of_program.h"
#include "console/console.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args = torvex::command_line_arguments(argc, argv);
    std::vector<const char*> arg_v;
    arg_v.reserve(args.size() + 1);
    for (const std::string& a : args) arg_v.push_back(a.c_str());
    arg_v.push_back(nullptr);
    const int arg_c = static_cast<int>(args.size());
    // Before any device: --help, --version and a wrong argument leave the terminal as it is.
    const torvex::AnswerWay answers{[](bool to_error, std::string_view text) {
                                        using torvex::StandardStream;
                                        return torvex::write_standard_text(to_error ? StandardStream::Error
                                                                                    : StandardStream::Output,
                                                                           text)
                                            .code;
                                    },
                                    torvex::system_language()};
    if (const auto status = torvex::answer_command_line(arg_c, arg_v.data(), answers)) return *status;
    const bool plain = torvex::plain_lines_asked(arg_c, arg_v.data());
    torvex::Devices devices = plain ? torvex::open_plain_devices() : torvex::open_devices();
    torvex::attach_console(*devices.keys, *devices.display, *devices.clock, plain);
    // Every way out of the application passes through the console's end, which gives the terminal
    // back once; a signal that ends the program gives it back in its handler.
    try {
        torvex::run_application();
    } catch (const torvex::EndOfProgram& end) {
        return end.status;
    }
}
