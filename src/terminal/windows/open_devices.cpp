// The Windows platform's devices: the console's keys and display, or the redirected streams' (platform.h).
#include "terminal/platform.h"

#include "terminal/windows/console_display.h"
#include "terminal/windows/console_keys.h"
#include "terminal/windows/console_session.h"
#include "terminal/windows/ctrl_events.h"
#include "terminal/windows/performance_clock.h"
#include "terminal/windows/stream_devices.h"
#include "terminal/standard_text.h"
#include "terminal/text_stream.h"
#include "terminal/windows/handle_io.h"

namespace torvex {

Devices open_devices() {
    install_ctrl_handler();
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    const bool keys_on_console = GetConsoleMode(in, &mode) != 0;
    const OutputWay way = take_over_output(out);
    Devices d;
    if (way != OutputWay::None) {
        d.display = std::make_unique<ConsoleDisplay>(out, way, console_caps());
    } else {
        d.display = std::make_unique<StreamDisplay>(out);
    }
    if (keys_on_console) {
        d.keys = std::make_unique<ConsoleKeys>(in);
    } else {
        d.keys = std::make_unique<StreamKeys>(in);
    }
    d.clock = std::make_unique<PerformanceClock>();
    return d;
}

Devices open_plain_devices() {
    install_ctrl_handler();
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    const bool keys_on_console = GetConsoleMode(in, &mode) != 0;
    // The console's own line mode edits the lines, shows them, and gives Ctrl+C to the handler.
    if (keys_on_console)
        SetConsoleMode(in, mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    Devices d;
    d.keys = std::make_unique<StreamKeys>(in, keys_on_console);
    d.display = std::make_unique<TextStreamDisplay>(
        [](std::string_view bytes) { return write_standard_text(StandardStream::Output, bytes); },
        note_on_stderr, "\n");
    d.clock = std::make_unique<PerformanceClock>();
    return d;
}

} // namespace torvex
