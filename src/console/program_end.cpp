// The fatal error report, the interrupt report and the closing steps.
#include "console/program_end.h"

#include <cstring>
#include <string>

#include "text/catalogue.h"
#include "text/cp437.h"
#include "terminal/interfaces.h"
#include "console/end_of_program.h"
#include "console/wait_key.h"
#include "console/console.h"
#include "console/console_state.h"

namespace torvex {
namespace {

// The module's name in a report: a name, the same in every language.
constexpr std::string_view kModuleField = "VARPEN6 ";
constexpr int kClosingPauseMs = 300;
// The lines left on standard error.
constexpr std::string_view kNoteStart = "torvex: ";

TextId message_for(std::uint16_t code) {
    switch (code) {
    case kIllegalCall: return TextId::fault_illegal_call;
    case kOverflow: return TextId::fault_overflow;
    case kDivByZero: return TextId::fault_division_by_zero;
    default: return TextId::fault_unknown;
    }
}

// Report text goes out as plain characters at the cursor, without the placement rule.
void write_plain(std::string_view text) {
    for (char ch : text) put_char(static_cast<std::uint8_t>(ch));
}

void append_hex4(std::string& out, std::uint16_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(v >> shift) & 15];
}

// A line for standard error: the program's name, then the code page 437 text as UTF-8.
std::string note_line(std::string_view cp437_text) {
    return std::string(kNoteStart) + cp437_to_utf8(cp437_text);
}

std::string error_note(std::string_view what, int code) {
    return std::string(kNoteStart) + std::string(what) + std::strerror(code);
}

// On a terminal the report leaves with the program's screen, so it is repeated where the user
// sees it afterwards; a stream already holds it.
std::string report_note(std::string_view report) {
    return console_state().output->note_for_report(note_line(report));
}

// The one place that gives the display back, once on every way out: every end of the program that
// is thrown to main passes here first. A fault while the program is already ending finds it done.
void give_back_display() {
    ConsoleState& c = console_state();
    if (c.given_back) return;
    c.given_back = true;
    c.display->restore();
}

// The end that a way out already being taken leaves to it: the display given back, the status thrown.
[[noreturn]] void end_again(int status) {
    give_back_display();
    throw EndOfProgram{status};
}

// Only one way out is taken: a fault while the program is already ending is not reported again.
bool begin_ending() {
    ConsoleState& c = console_state();
    if (c.ending) return false;
    c.ending = true;
    return true;
}

} // namespace

std::string fault_report(std::uint16_t code, Address where) {
    std::string report = screen_text(message_for(code));
    report += screen_text(TextId::fault_in);
    report += screen_text(TextId::fault_module);
    report += kModuleField;
    report += screen_text(TextId::fault_at_address);
    append_hex4(report, where.segment);
    report += ':';
    append_hex4(report, where.offset);
    return report;
}

[[noreturn]] void fatal_error(std::uint16_t code, Address where) {
    if (!begin_ending()) end_again(kStatusFatal);
    const std::string report = fault_report(code, where);
    line_end();
    write_plain(report);
    line_end();
    closing_steps(code == 0 ? 1 : code, kStatusFatal, report_note(report));
}

[[noreturn]] void user_break() {
    discard_typeahead();
    if (!begin_ending()) end_again(kStatusInterrupt);
    const std::string report = screen_text(TextId::report_interrupt);
    write_plain(report);
    closing_steps(kReasonInterrupt, kStatusInterrupt, report_note(report));
}

[[noreturn]] void closing_steps(int reason, int status, std::string_view note) {
    ConsoleState& c = console_state();
    c.ending = true;
    if (reason != 0 && c.asks_before_closing) {
        line_end();
        write_plain(screen_text(TextId::report_prompt_line));
        present();
        c.clock->sleep_ms(kClosingPauseMs);
        discard_typeahead();
        // Any key answers, the interrupt key included; it is not echoed.
        (void)any_key();
        line_end();
    }
    c.frame.cursor_visible = false;
    c.output->closing();
    // A closing frame that giving back wipes at once is not drawn.
    if (c.display->keeps_last_frame()) present();
    give_back_display();
    // Giving back flushes what a stream still held: that write can fail too.
    if (const IoFailure failure = c.display->write_failure()) output_failed(failure);
    if (!note.empty()) c.display->leave_note(note);
    throw EndOfProgram{status};
}

[[noreturn]] void output_failed(const IoFailure& failure) {
    ConsoleState& c = console_state();
    c.ending = true;
    give_back_display();
    switch (failure.kind) {
    case IoFailure::Kind::ReaderGone: throw EndOfProgram{kStatusBrokenPipe};
    case IoFailure::Kind::HungUp: throw EndOfProgram{kStatusHangup};
    default: break;
    }
    c.display->leave_note(error_note(text(TextId::note_write_error), failure.code));
    throw EndOfProgram{kStatusIoError};
}

[[noreturn]] void input_failed(const IoFailure& failure) {
    closing_steps(0, kStatusIoError, error_note(text(TextId::note_read_error), failure.code));
}

} // namespace torvex
