// The POSIX platform's devices: the terminal's keys and display, or the redirected streams' (platform.h).
#include "terminal/platform.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "terminal/posix/fd_write.h"
#include "terminal/posix/locale_charset.h"
#include "terminal/posix/posix_clock.h"
#include "terminal/posix/signals.h"
#include "terminal/posix/stream_devices.h"
#include "terminal/posix/terminal_choice.h"
#include "terminal/posix/terminal_display.h"
#include "terminal/posix/terminal_keys.h"
#include "terminal/posix/tty_state.h"
#include "terminal/standard_text.h"
#include "terminal/text_stream.h"

namespace torvex {

namespace {

// A standard descriptor closed at start is opened on /dev/null, lowest first, so that no descriptor
// the program opens itself (the self-pipe, a terminal description) can take its number and be read
// as the keyboard or written as the screen. Standard input is then an empty input and standard error
// takes the reports quietly; standard output is opened for reading only, so that it stays an output
// that cannot be written: the first write fails as on the closed descriptor (EBADF), and the
// program ends with status 74 as the batch commands do, since what it was asked for goes nowhere.
void claim_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) { // only if a lower one could not be had
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// Text in the locale's character set, with ASCII stand-ins for what it lacks; nullptr (UTF-8) in a
// UTF-8 locale. Only characters are sent: the alternate character set needs sequences that a stream
// of text never sends.
std::shared_ptr<const GlyphSet> locale_text_glyphs() {
    const LocaleCharset set = locale_charset();
    return set.utf8 ? nullptr : byte_glyphs(set.bytes, {});
}

} // namespace

Devices open_devices() {
    claim_standard_descriptors();
    install_signal_handling();
    const bool keys_on_tty = ::isatty(STDIN_FILENO) == 1;
    const bool screen_on_tty = ::isatty(STDOUT_FILENO) == 1;
    TerminalChoice choice;
    if (screen_on_tty) choice = choose_terminal_from_environment();
    // A terminal that cannot place the cursor gets the transcript of redirected output, and its
    // keys are the lines its user types there, echoed by the terminal in its own line mode.
    const bool transcript = screen_on_tty && choice.transcript;
    Devices d;
    if (keys_on_tty && !transcript) {
        auto keys = std::make_unique<TerminalKeys>(STDIN_FILENO);
        // Keys typed in a locale of another set than UTF-8 come in its bytes.
        if (const LocaleCharset set = locale_charset(); !set.utf8) keys->decode_bytes_as(set.bytes);
        d.keys = std::move(keys);
    } else {
        d.keys = std::make_unique<StreamKeys>(STDIN_FILENO, keys_on_tty);
    }
    if (screen_on_tty && !transcript) {
        // Keys from a pipe: nobody reads the terminal, but what is typed there must not be echoed
        // over the screen.
        if (!keys_on_tty) take_over_modes(STDOUT_FILENO, false);
        auto display = std::make_unique<TerminalDisplay>(
            STDOUT_FILENO, [] { return query_terminal_size(STDOUT_FILENO); }, std::move(choice.caps));
        display->start();
        d.display = std::move(display);
    } else if (transcript) {
        // The terminal shows the transcript in its locale's set.
        d.display = std::make_unique<StreamDisplay>(STDOUT_FILENO, locale_text_glyphs());
    } else {
        // Redirected output is UTF-8 whatever the locale.
        d.display = std::make_unique<StreamDisplay>(STDOUT_FILENO);
    }
    d.clock = std::make_unique<PosixClock>();
    return d;
}

Devices open_plain_devices() {
    claim_standard_descriptors();
    install_signal_handling();
    Devices d;
    // The terminal is left in the modes it has: its line mode edits the lines and shows them. The
    // lines are text for the system's own tools, a terminal, a pipe or a file: in the locale's set.
    d.keys = std::make_unique<StreamKeys>(STDIN_FILENO, ::isatty(STDIN_FILENO) == 1);
    d.display = std::make_unique<TextStreamDisplay>(
        [](std::string_view bytes) { return write_standard_text(StandardStream::Output, bytes); },
        note_on_stderr, "\n", locale_text_glyphs());
    d.clock = std::make_unique<PosixClock>();
    return d;
}

} // namespace torvex
