// The fatal error report, the interrupt report and the closing steps.
#include "console/program_end.h"

#include "terminal/interfaces.h"
#include "console/end_of_program.h"
#include "console/wait_key.h"
#include "console/console.h"
#include "console/console_state.h"

namespace torvex {
namespace {

constexpr std::string_view kPlaceWord = " nel ";
constexpr std::string_view kModuleWord = "modulo ";
constexpr std::string_view kModuleField = "VARPEN6 ";
constexpr std::string_view kAddressWord = " all'indirizzo ";
constexpr std::string_view kInterruptReport = "*Interruzione*";
constexpr std::string_view kPromptLine = "Premere un tasto per tornare al sistema";
constexpr int kClosingPauseMs = 300;

std::string_view message_for(std::uint16_t code) {
    switch (code) {
    case kIllegalCall: return "Chiamata di funzione non lecita";
    case kOverflow: return "Overflow";
    case kDivByZero: return "Divisione per zero";
    default: return "Errore non visualizzabile";
    }
}

// Report text goes out as plain characters at the cursor, without the placement rule.
void write_plain(std::string_view text) {
    for (char ch : text) put_char(static_cast<std::uint8_t>(ch));
}

void write_hex4(std::uint16_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) put_char(static_cast<std::uint8_t>(kDigits[(v >> shift) & 15]));
}

// Only one way out is taken: a fault while the program is already ending is not reported again.
bool begin_ending() {
    ConsoleState& c = console_state();
    if (c.ending) return false;
    c.ending = true;
    c.timer.ending = true;
    return true;
}

} // namespace

[[noreturn]] void fatal_error(std::uint16_t code, Address where) {
    if (!begin_ending()) throw EndOfProgram{kStatusFatal};
    line_end();
    write_plain(message_for(code));
    write_plain(kPlaceWord);
    write_plain(kModuleWord);
    write_plain(kModuleField);
    write_plain(kAddressWord);
    write_hex4(where.segment);
    put_char(':');
    write_hex4(where.offset);
    line_end();
    closing_steps(code == 0 ? 1 : code, kStatusFatal);
}

[[noreturn]] void user_break() {
    discard_typeahead();
    if (!begin_ending()) throw EndOfProgram{kStatusInterrupt};
    write_plain(kInterruptReport);
    closing_steps(kReasonInterrupt, kStatusInterrupt);
}

[[noreturn]] void closing_steps(int reason, int status) {
    ConsoleState& c = console_state();
    c.ending = true;
    c.timer.ending = true;
    if (reason != 0 && !input_is_stream() && !output_is_stream()) {
        line_end();
        write_plain(kPromptLine);
        present();
        c.clock->sleep_ms(kClosingPauseMs);
        discard_typeahead();
        // Any key answers, the interrupt key included; it is not echoed.
        (void)any_key();
        line_end();
    }
    c.frame.cursor_visible = false;
    present();
    c.display->restore();
    throw EndOfProgram{status};
}

} // namespace torvex
