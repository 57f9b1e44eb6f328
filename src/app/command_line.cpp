#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/batch.h"
#include "console/program_end.h"

namespace torvex {
namespace {

struct Texts {
    // The help is these two with the system's own pieces (HelpOfSystem) after each.
    const char* help_keys;
    const char* help_statuses;
    const char* version;
    const char* unknown_option;  // then the option, quoted
    const char* unknown_command; // then the command, quoted
    const char* see_help;
    const char* write_error; // then the system's name for the error
};

constexpr Texts kEnglish = {
    "Usage: torvex [OPTION]\n"
    "       torvex COMMAND --NAME VALUE... [--json | --csv]\n"
    "A full-screen antenna trap calculator for radio amateurs: L for a C at a\n"
    "frequency, C for an L, the resonant frequency and wavelength of an L and a C,\n"
    "the inductance of a coil, and the turns for an L. Without an option it starts\n"
    "the calculator, whose screens are in Italian.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and the licence and exit\n"
    "  --plain, --screen-reader\n"
    "                 the same screens as plain lines of text, for a screen reader,\n"
    "                 a braille display or a script: no boxes, no colours, no\n"
    "                 cursor moves; a menu key or a number is typed as a line\n"
    "\n"
    "Commands: one calculation, printed as the screen shows it (units: kHz, pF,\n"
    "µH, cm, mm; or with a unit and an SI prefix: 7MHz, 100p, 30mm; 7,5 is 7.5):\n"
    "  torvex l --fr FR --c C                    the L for a C at a frequency\n"
    "  torvex c --fr FR --l L                    the C for an L at a frequency\n"
    "  torvex fr --l L --c C                     the frequency and the wavelength\n"
    "  torvex coil --d D --len LENGTH --n N      the L of a coil\n"
    "  torvex turns --l L --d D --len LENGTH --wire WIRE   the turns and the gap\n"
    "  A value a:b:step gives one row for each step; --json prints JSON, --csv CSV.\n"
    "\n"
    "Keys:\n"
    "  menus          the letter beside a choice; X goes back, and on the main menu\n"
    "                 leaves the program\n"
    "  numbers        type the number and press Enter; Esc erases the line\n"
    "  Ctrl+C         interrupts a numeric entry and ends the program\n",

    "\n"
    "When standard input is not a terminal, its bytes are the keys; when standard\n"
    "output is not a terminal, the screens are written as plain text.\n"
    "\n"
    "Exit status:\n"
    "  0              normal end\n"
    "  1              an arithmetic fault ended a calculation\n"
    "  2              a wrong option or argument\n"
    "  74             a read or write of the standard streams failed\n",

    "torvex " TORVEX_VERSION "\n"
    "Copyright (c) 2026 the TORVEX developers\n"
    "MIT licence: this is free software; you may use, change and redistribute it.\n"
    "It comes with no warranty of any kind.\n",

    "unknown option",
    "unknown command",
    "torvex --help lists the options",
    "write error",
};

constexpr Texts kItalian = {
    "Uso: torvex [OPZIONE]\n"
    "     torvex COMANDO --NOME VALORE... [--json | --csv]\n"
    "Calcolatore a tutto schermo di trappole per antenne, per radioamatori: L per\n"
    "una C a una data frequenza, C per una L, frequenza di risonanza e lunghezza\n"
    "d'onda di una L e una C, induttanza di una bobina e numero di spire per una L.\n"
    "Senza opzioni avvia il calcolatore.\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "  -V, --version  mostra la versione e la licenza ed esce\n"
    "  --plain, --screen-reader\n"
    "                 le stesse schermate come righe di testo semplice, per un\n"
    "                 lettore di schermo, un display braille o uno script: niente\n"
    "                 riquadri, colori o spostamenti del cursore; il tasto di un\n"
    "                 menu o un numero si scrive come una riga\n"
    "\n"
    "Comandi: un calcolo, scritto come lo mostra lo schermo (unità: kHz, pF, µH,\n"
    "cm, mm; oppure con unità e prefisso SI: 7MHz, 100p, 30mm; 7,5 vale 7.5):\n"
    "  torvex l --fr FR --c C                    la L per una C a una frequenza\n"
    "  torvex c --fr FR --l L                    la C per una L a una frequenza\n"
    "  torvex fr --l L --c C                     frequenza e lunghezza d'onda\n"
    "  torvex coil --d D --len LUNGH --n N       la L di una bobina\n"
    "  torvex turns --l L --d D --len LUNGH --wire FILO   spire e spazio tra le spire\n"
    "  Un valore a:b:passo dà una riga per passo; --json scrive JSON, --csv CSV.\n"
    "\n"
    "Tasti:\n"
    "  menu           la lettera accanto alla scelta; X torna al menu precedente,\n"
    "                 e dal menu principale esce dal programma\n"
    "  numeri         si scrive il numero e si preme Invio; Esc cancella la riga\n"
    "  Ctrl+C         interrompe l'inserimento di un numero e chiude il programma\n",

    "\n"
    "Se lo standard input non è un terminale, i suoi byte sono i tasti; se lo\n"
    "standard output non è un terminale, le schermate sono scritte come testo\n"
    "semplice.\n"
    "\n"
    "Stato di uscita:\n"
    "  0              fine normale\n"
    "  1              un calcolo si è chiuso con il rapporto di un errore aritmetico\n"
    "  2              opzione o argomento non validi\n"
    "  74             errore di lettura o di scrittura sui flussi standard\n",

    "torvex " TORVEX_VERSION "\n"
    "Copyright (c) 2026 gli sviluppatori di TORVEX\n"
    "Licenza MIT: questo è software libero; lo si può usare, modificare e\n"
    "ridistribuire. Non è fornita alcuna garanzia.\n",

    "opzione sconosciuta",
    "comando sconosciuto",
    "torvex --help elenca le opzioni",
    "errore di scrittura",
};

// What the help says that differs from one system to the other: the keys the system adds, the
// statuses of its ways to end a program, and where the manual is.
struct HelpOfSystem {
    const char* keys;
    const char* statuses;
};

#ifdef _WIN32
// The ZIP holds the manual pages as HTML beside the program.
constexpr HelpOfSystem kEnglishSystem = {
    "  Ctrl+Break     the same as Ctrl+C\n",

    "  130            interrupted (Ctrl+C or Ctrl+Break) during a numeric entry\n"
    "  141            standard output is a pipe whose reader has gone\n"
    "  129            the console window was closed, or the session ended\n"
    "\n"
    "The full manual: manual.html beside torvex.exe (in Italian: manuale.html)\n",
};

constexpr HelpOfSystem kItalianSystem = {
    "  Ctrl+Interr    (Ctrl+Break) come Ctrl+C\n",

    "  130            interruzione (Ctrl+C o Ctrl+Interr) durante l'inserimento\n"
    "  141            lo standard output è una pipe che nessuno legge più\n"
    "  129            finestra della console chiusa, o sessione di Windows finita\n"
    "\n"
    "Il manuale completo: manuale.html accanto a torvex.exe (in inglese: manual.html)\n",
};
#else
constexpr HelpOfSystem kEnglishSystem = {
    "",

    "  130            interrupted (Ctrl+C) during a numeric entry\n"
    "  141            standard output is a pipe whose reader has gone\n"
    "  129, 131, 143  the terminal hung up, or SIGQUIT, or SIGTERM\n"
    "  128 + n        ended by another signal n (SIGUSR1 138, SIGALRM 142, ...)\n"
    "\n"
    "The full manual: man torvex (in Italian: man -L it torvex)\n",
};

constexpr HelpOfSystem kItalianSystem = {
    "",

    "  130            interruzione (Ctrl+C) durante l'inserimento di un numero\n"
    "  141            lo standard output è una pipe che nessuno legge più\n"
    "  129, 131, 143  terminale chiuso (SIGHUP), SIGQUIT o SIGTERM\n"
    "  128 + n        terminato da un altro segnale n (SIGUSR1 138, SIGALRM 142, ...)\n"
    "\n"
    "Il manuale completo: man -L it torvex (in inglese: man torvex)\n",
};
#endif

std::string help_text(Language language) {
    const bool it = language == Language::Italian;
    const Texts& t = it ? kItalian : kEnglish;
    const HelpOfSystem& system = it ? kItalianSystem : kEnglishSystem;
    return std::string(t.help_keys) + system.keys + t.help_statuses + system.statuses;
}

// The UTF-8 character at the start of s: its length, and whether it shows as a glyph (no C0 or C1
// control, no DEL). A broken sequence is one byte long and does not show.
struct Character {
    std::size_t length;
    bool printable;
};

Character first_character(std::string_view s) {
    constexpr Character kBroken{1, false};
    const auto b = static_cast<unsigned char>(s[0]);
    if (b < 0x80) return {1, b >= 0x20 && b != 0x7f};
    std::size_t n = 0;
    char32_t u = 0;
    if (b >= 0xc2 && b <= 0xdf) n = 2, u = b & 0x1fu;
    else if (b >= 0xe0 && b <= 0xef) n = 3, u = b & 0x0fu;
    else if (b >= 0xf0 && b <= 0xf4) n = 4, u = b & 0x07u;
    else return kBroken;
    if (s.size() < n) return kBroken;
    for (std::size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xc0u) != 0x80u) return kBroken;
        u = (u << 6) | (c & 0x3fu);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000}; // below: an overlong form
    if (u < kLeast[n] || (u >= 0xd800 && u <= 0xdfff) || u > 0x10ffff) return kBroken;
    return {n, u >= 0xa0};
}

CommandLine refusal(const Texts& t, const char* what, const std::string& arg) {
    CommandLine c;
    c.start = false;
    c.status = 2;
    c.err = std::string("torvex: ") + what + " '" + as_glyphs(arg) + "' (" + t.see_help + ")\n";
    return c;
}

CommandLine answer(std::string text) {
    CommandLine c;
    c.start = false;
    c.out = std::move(text);
    return c;
}

} // namespace

// Nothing typed on the command line reaches the terminal as a control.
std::string as_glyphs(std::string_view arg) {
    std::string shown;
    while (!arg.empty()) {
        const Character c = first_character(arg);
        shown.append(c.printable ? arg.substr(0, c.length) : "?");
        arg.remove_prefix(c.length);
    }
    return shown;
}

Language messages_language(const char* lc_all, const char* lc_messages, const char* lang,
                           const char* system) {
    for (const char* v : {lc_all, lc_messages, lang, system}) {
        if (v == nullptr || *v == '\0') continue;
        return std::string_view(v).substr(0, 2) == "it" ? Language::Italian : Language::English;
    }
    return Language::English;
}

// Each argument is taken in turn, and the first that is not "--" decides, as a getopt-style program
// acts on --help before it looks further. After "--" every argument is an operand.
CommandLine read_command_line(const std::vector<std::string>& args, Language language) {
    const Texts& t = language == Language::Italian ? kItalian : kEnglish;
    bool options_ended = false;
    bool plain = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!options_ended && a == "--") {
            options_ended = true;
            continue;
        }
        const bool option = !options_ended && a.size() > 1 && a[0] == '-';
        if (!option) {
            // The first operand names a batch command; its options follow it.
            const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                args.end());
            for (const std::string& r : rest) {
                if (r == "-h" || r == "--help") return answer(help_text(language));
            }
            if (auto batch = run_batch(a, rest, language)) return *std::move(batch);
            return refusal(t, t.unknown_command, a);
        }
        if (a == "-h" || a == "--help") return answer(help_text(language));
        if (a == "-V" || a == "--version") return answer(t.version);
        if (a == "--plain" || a == "--screen-reader") {
            plain = true;
            continue;
        }
        return refusal(t, t.unknown_option, a);
    }
    CommandLine c;
    c.plain = plain;
    return c;
}

bool plain_lines_asked(int argc, const char* const* argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return read_command_line(args, Language::English).plain;
}

std::optional<int> answer_command_line(int argc, const char* const* argv, const AnswerWay& way) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const Language language = messages_language(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                                std::getenv("LANG"), way.system_language.c_str());
    const CommandLine c = read_command_line(args, language);
    if (c.start) return std::nullopt;
    // An answer that cannot be written ends as any failed write of the program does: quietly for a
    // reader gone, with the error named otherwise.
    const auto write_failed = [&](int error) {
        if (error == EPIPE) return kStatusBrokenPipe;
        const Texts& t = language == Language::Italian ? kItalian : kEnglish;
        (void)way.write(true, std::string("torvex: ") + t.write_error + ": " + std::strerror(error) + "\n");
        return kStatusIoError;
    };
    if (c.rows) {
        // The rows so far are out before a fault's report.
        const StreamEnd end = c.rows([&way](std::string_view text) { return way.write(false, text); });
        if (end.write_error != 0) return write_failed(end.write_error);
        if (!end.err.empty()) (void)way.write(true, end.err);
        return end.status;
    }
    if (!c.err.empty()) (void)way.write(true, c.err);
    if (c.out.empty()) return c.status;
    const int error = way.write(false, c.out);
    return error == 0 ? c.status : write_failed(error);
}

} // namespace torvex
