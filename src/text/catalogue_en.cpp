// The English catalogue: the screens and the messages in the words an English-speaking radio amateur
// uses, laid out as the Italian screens are (the same keys, the same places).
#include "text/catalogue.h"

namespace torvex {
namespace {

using catalogue_detail::Entry;
using enum TextId;

constexpr Entry kEntries[] = {
    {title_box_heading, "Trap calculator"},
    {title_box_line1, "An antenna trap is a parallel LC circuit."},
    {title_box_line2, "At its resonant frequency (FR) its Z is high."},

    {main_menu_heading, "MAIN MENU"},
    {main_menu_resonance, "A)  Find L and C for a given FR"},
    {main_menu_frequency, "B)  Find FR for given values of L and C"},
    {main_menu_coil, "C)  Coil calculation"},
    {main_menu_exit, "X)  Quit the program"},

    {lc_menu_title, " Find L and C for a given FR "},
    {lc_menu_l, " A) Calculate L for a given value of C "},
    {lc_menu_c, " B) Calculate C for a given value of L"},
    {lc_menu_back, " X) Back to the previous menu"},
    {l_calc_title, " Calculate L for a given value of C "},
    {c_calc_title, " Calculate C for a given value of L "},
    {prompt_fr, " Resonant frequency FR in kHz"},
    {prompt_c, " Parallel capacitance in pF"},
    {prompt_l, " Coil inductance in µH "},
    {l_calc_result_before, "For the LC circuit to resonate at"},
    {l_calc_result_between, "kHz it needs an L of"},
    {l_calc_ask_coil, "Do you want to design the coil? (Y/N)"},
    {c_calc_result_line, "For the LC circuit to resonate "},
    {c_calc_result_before, "at"},
    {c_calc_result_between, "kHz it needs a C of"},

    {fr_calc_title, " Find FR for given values of L and C"},
    {fr_calc_result_line, "The parallel LC circuit resonates at a frequency"},
    {fr_calc_result_before, "of"},
    {fr_calc_result_between, "kHz, which is a wavelength of"},
    {fr_calc_result_after, "m."},

    {coil_menu_title, "  Coil calculation"},
    {coil_menu_l, "A) Calculate the L of a coil of given size "},
    {coil_menu_turns, "B) Calculate the turns for a given L"},
    {coil_menu_back, "X) Back to the previous menu"},
    {coil_l_title, " Calculate the L of a coil of given size "},
    {prompt_d, " Coil former diameter in cm"},
    {prompt_len, " Coil length in cm"},
    {prompt_n, " Number of turns"},
    {coil_l_result, "The inductance of this coil is "},
    {turns_title, " Calculate the number of turns for a given L"},
    {turns_for_l_title, " Calculate the number of turns for an inductance of"},
    {prompt_wire, " Wire diameter in mm"},
    {turns_result_n, " The number of turns for the wanted inductance is"},
    {turns_result_gap, " The gap between turns is"},
    {turns_again, " To calculate the coil again press R"},

    {entry_start_again, "Redo from start"},
    {entry_overflow, "Overflow"},
    {entry_type_mismatch, "Type mismatch"},
    {fault_illegal_call, "Illegal function call"},
    {fault_overflow, "Overflow"},
    {fault_division_by_zero, "Division by zero"},
    {fault_unknown, "Unprintable error"},
    {fault_in, " in "},
    {fault_module, "module "},
    {fault_at_address, " at address "},
    {report_interrupt, "*Break*"},
    {report_prompt_line, "Press any key to return to the system"},
    {too_small_notice, "Window too small: at least 80 columns by 24 rows are needed"},

    {plain_morse, "In Morse code:"},
    {plain_choice, "Choice"},
    {plain_go_on, "Enter to go on"},
    {plain_leave, "Enter to leave"},
    {design_menu_heading, "ANTENNA DESIGN"},
    {design_menu_reactance, "A)  Reactance of a trap"},
    {design_menu_trap, "B)  A trap for a given reactance"},
    {design_menu_dipole, "C)  Trap dipole for 2 or 3 bands"},
    {design_menu_coax, "D)  Coax trap"},
    {design_menu_coil, "E)  Exact coil (Nagaoka and Rosa)"},
    {design_menu_exit, "X)  Quit the program"},
    {design_prompt_l, " Inductance L in µH"},
    {design_prompt_c, " Capacitance C in pF"},
    {design_prompt_at, " Operating frequency in kHz"},
    {design_prompt_fr, " Trap frequency FR in kHz"},
    {design_prompt_x, " Wanted reactance in ohms"},
    {design_prompt_band1, " Highest band in kHz"},
    {design_prompt_band2, " Second band in kHz"},
    {design_prompt_band3, " Third band in kHz (0: none)"},
    {design_prompt_wire, " Wire diameter in mm"},
    {design_prompt_x1, " Reactance of trap 1 in ohms"},
    {design_prompt_x2, " Reactance of trap 2 in ohms"},
    {design_prompt_height, " Height over ground in m (0: free space)"},
    {design_prompt_former, " Former diameter in mm"},
    {design_prompt_coax, " Coax outer diameter in mm"},
    {design_prompt_cprime, " Coax capacitance in pF per metre"},
    {design_prompt_d, " Mean coil diameter in mm"},
    {design_prompt_len, " Coil length in mm"},
    {design_prompt_n, " Number of turns"},
    {design_inductive, "inductive, acts as L ="},
    {design_capacitive, "capacitive, acts as C ="},
    {design_sections, "Sections from the feed:"},
    {design_half, "Half dipole:"},
    {design_total, "Total length:"},
    {design_traps, "Trap"},
    {design_feed, "feed"},
    {design_coax_cut, "Coax to cut:"},
    {design_coil_length, "Coil length:"},
    {design_screens_l, "By the screens' formula L ="},
    {design_c_self, "Self-capacitance:"},
    {design_srf, "Self-resonance:"},
    {design_free_space, "in free space"},
    {design_over_ground, "over average ground at"},

    // The Italian S (si) answers yes too, so the same keys do the same things in either language.
    {yes_no_keys, "YN"},
    {yes_keys, "YS"},
    {again_keys, "R"},
    {note_write_error, "write error: "},
    {note_read_error, "read error: "},

    {help_usage, "Usage: torvex [OPTION]\n"
                 "       torvex COMMAND --NAME VALUE... [--json | --csv]\n"
                 "A full-screen antenna trap calculator for radio amateurs: L for a C at a\n"
                 "frequency, C for an L, the resonant frequency and wavelength of an L and a C,\n"
                 "the inductance of a coil, and the turns for an L. Without an option it starts\n"
                 "the calculator, whose screens are in Italian unless --lang en is given.\n"
                 "\n"
                 "Options:\n"
                 "  -h, --help     show this help and exit\n"
                 "  -V, --version  show the version and the licence and exit\n"
                 "  --plain, --screen-reader\n"
                 "                 the same screens as plain lines of text, for a screen reader,\n"
                 "                 a braille display or a script: no boxes, no colours, no\n"
                 "                 cursor moves; a menu key or a number is typed as a line\n"
                 "  --lang en|it   the language of the screens and of every message (without\n"
                 "                 it: screens in Italian, messages in the system's language)\n"
                 "\n"},
    {help_commands_heading, "Commands: one calculation, printed as the screen shows it (units: kHz, pF,\n"
                            "µH, cm, mm; or with a unit and an SI prefix: 7MHz, 100p, 30mm; 7,5 is 7.5):\n"},
    {help_commands_footer, "  A value a:b:step gives one row for each step; --json prints JSON, --csv CSV.\n"
                           "  torvex COMMAND --help: the command's options, their units, an example.\n"},
    {help_keys, "\n"
                "Keys:\n"
                "  menus          the letter beside a choice; X goes back, and on the main menu\n"
                "                 leaves the program\n"
                "  numbers        type the number and press Enter; Esc erases the line\n"
                "  Ctrl+C         interrupts a numeric entry and ends the program\n"},
    {help_statuses, "\n"
                    "When standard input is not a terminal, its bytes are the keys; when standard\n"
                    "output is not a terminal, the screens are written as plain text.\n"
                    "\n"
                    "Exit status:\n"
                    "  0              normal end\n"
                    "  1              an arithmetic fault ended a calculation\n"
                    "  2              a wrong option or argument\n"
                    "  74             a read or write of the standard streams failed\n"},
#ifdef _WIN32
    {help_system_keys, "  Ctrl+Break     the same as Ctrl+C\n"},
    {help_system_statuses, "  130            interrupted (Ctrl+C or Ctrl+Break) during a numeric entry\n"
                           "  141            standard output is a pipe whose reader has gone\n"
                           "  129            the console window was closed, or the session ended\n"
                           "\n"
                           "The full manual: manual.html beside torvex.exe (in Italian: manuale.html)\n"},
#else
    {help_system_keys, ""},
    {help_system_statuses, "  130            interrupted (Ctrl+C) during a numeric entry\n"
                           "  141            standard output is a pipe whose reader has gone\n"
                           "  129, 131, 143  the terminal hung up, or SIGQUIT, or SIGTERM\n"
                           "  128 + n        ended by another signal n (SIGUSR1 138, SIGALRM 142, ...)\n"
                           "\n"
                           "The full manual: man torvex (in Italian: man -L it torvex)\n"},
#endif
    {version, "torvex " TORVEX_VERSION "\n"
              "Copyright (c) 2026 the TORVEX developers\n"
              "MIT licence: this is free software; you may use, change and redistribute it.\n"
              "It comes with no warranty of any kind.\n"},
    {unknown_option, "unknown option"},
    {unknown_command, "unknown command"},
    {see_help, "torvex --help lists the options"},
    {write_error, "write error"},

    {command_help_usage, "Usage:"},
    {command_help_options, "Options:"},
    {command_help_unit, "in {}, or with a unit: {}"},
    {command_help_for_example, "for example {}"},
    {command_help_no_unit, "a number without a unit"},
    {command_help_spellings, "A number is written as at the entry line (7000, 1e3, &H1B58) or with a\n"
                             "decimal comma (7,5); an option may also be given as --NAME=VALUE.\n"},
    {command_help_rows, "A value a:b:step gives one row for each step; with several ranges every\n"
                        "combination, at most 1000000 rows. --json prints JSON, --csv CSV.\n"},
    {command_help_example, "Example:"},

    {summary_l, "the L for a C at a frequency"},
    {summary_c, "the C for an L at a frequency"},
    {summary_fr, "the frequency and the wavelength"},
    {summary_coil, "the L of a coil"},
    {summary_turns, "the turns and the gap"},
    {value_fr, "FR"},
    {value_c, "C"},
    {value_l, "L"},
    {value_d, "D"},
    {value_len, "LENGTH"},
    {value_n, "N"},
    {value_wire, "WIRE"},
    {label_fr, "FR"},
    {label_c, "C"},
    {label_l, "L"},
    {label_d, "D"},
    {label_len, "length"},
    {label_n, "N"},
    {label_wire, "wire"},
    {label_lambda, "lambda"},
    {label_gap, "gap"},

    {batch_unexpected_argument, "unexpected argument"},
    {batch_needs_value, "needs a value"},
    {batch_given_twice, "is given twice"},
    {batch_missing_option, "missing option"},
    {batch_unreadable, "unreadable value for"},
    {batch_unit_refused, "unit not accepted for"},
    {batch_it_takes, "it takes"},
    {batch_bare_number, "a number without a unit"},
    {batch_mixed_units, "the parts of the range for"},
    {batch_name_different_units, "name different units"},
    {batch_too_large, "value too large for"},
    {batch_empty_range, "empty range for"},
    {batch_zero_step, "zero step in the range for"},
    {batch_too_many_values, "too many values (more than 1000000) in the range for"},
    {batch_too_many_rows, "too many rows (more than 1000000)"},
    {batch_at_least_one, "must be at least 1"},
    {batch_json_or_csv, "--json and --csv exclude each other"},
    {range_at_least_one, "at least 1"},
    {lang_unknown, "unknown language (en or it)"},

    {summary_reactance, "a trap's reactance at a frequency"},
    {summary_trap, "L and C for a wanted reactance"},
    {summary_dipole, "a two- or three-band trap dipole"},
    {summary_coax_trap, "a trap wound of coax"},
    {summary_design, "the antenna design face, full screen"},
    {summary_solenoid, "a coil by Nagaoka and Rosa"},
    {ant_help_units, "Frequencies in kHz (or 7MHz...), C in pF, L in \xC2\xB5H, X in ohms, sizes in mm\n"
                     "(the wire also as 14AWG or #14), the height in m. In a list the commas part\n"
                     "the values: write decimals there with a point. --nec prints the dipole as a\n"
                     "NEC-2 card deck."},
    {ant_label_acts_as, "acts as"},
    {ant_inductive, "inductive"},
    {ant_capacitive, "capacitive"},
    {ant_label_band, "band"},
    {ant_label_trap, "trap"},
    {ant_label_section, "section"},
    {ant_label_half, "half length"},
    {ant_label_total, "total length"},
    {ant_label_coax, "coax to cut"},
    {ant_label_coil_length, "coil length"},
    {ant_label_screens_l, "L by the screens' formula"},
    {ant_label_difference, "difference"},
    {ant_label_c_self, "self-capacitance"},
    {ant_label_srf, "self-resonance"},
    {ant_warn_wheeler, "warning: coil length over diameter outside 0.4 to 2, where Wheeler's formula holds"},
    {ant_warn_screens_formula,
     "warning: coil shorter than 0.4 of its diameter, where the screens' formula no longer holds"},
    {ant_warn_medhurst,
     "warning: length over diameter outside 0.2 to 10, where Medhurst's self-capacitance is a guess"},
    {ant_no_range, "one value only (no range) for"},
    {ant_must_be_positive, "must be above zero"},
    {ant_one_of, "give exactly one of"},
    {ant_at_resonance, "at the trap's own frequency its reactance has no finite value"},
    {ant_reactance_sign, "a trap is inductive (X above 0) below its FR and capacitive (X below 0) above it"},
    {ant_band_count, "a trap dipole takes two or three bands in --fr"},
    {ant_band_range, "each band must lie between 1 and 60 MHz"},
    {ant_bands_close, "two bands closer than 10 %: no trap can part them"},
    {ant_trap_count, "give one trap fewer than the bands (one for two bands, two for three)"},
    {ant_trap_value, "a trap's C, L or X must be above zero"},
    {ant_trap_below_band, "a trap must resonate above the band it has to pass (its --trap-fr is too low)"},
    {ant_wire_size, "the wire's diameter must be above 0 and at most 50 mm"},
    {ant_height, "the height over ground must be above zero"},
    {ant_no_length,
     "no lengths resonate every band with these traps: take a smaller L or X, or a trap nearer its band"},
    {ant_trap_fr_count, "--trap-fr needs one frequency for each trap"},
    {ant_ground_needs_height, "--ground needs --height"},
    {ant_ground_unknown, "--ground takes poor, average or good, not"},
    {ant_cprime_or_z0, "give the coax as --pf-per-m, or as --z0 with --vf"},
    {ant_vf_range, "--vf is a velocity factor: above 0, at most 1"},
    {ant_coax_turns, "that trap needs fewer than one turn, or more than 1000: change the former or the coax"},
    {ant_wire_does_not_fit, "the turns do not fit: the length holds fewer turns of that wire"},
    {ant_l_out_of_reach, "no number of turns of that wire on that length gives that L"},
    {ant_coil_size, "the coil's sizes must be above zero, with at least one turn"},
};

} // namespace

extern const Catalogue kEnglishCatalogue;
constexpr Catalogue kEnglishCatalogue = catalogue_detail::make_catalogue(kEntries);

} // namespace torvex
