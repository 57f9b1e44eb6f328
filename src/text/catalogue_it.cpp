// The Italian catalogue: the screens' own words, exactly as they have always stood, and the program's
// messages in Italian.
#include "text/catalogue.h"

namespace torvex {
namespace {

using catalogue_detail::Entry;
using enum TextId;

constexpr Entry kEntries[] = {
    {title_box_heading, "Calcolo delle trappole"},
    {title_box_line1, "La trappola per antenne è un circuito LC parallelo."},
    {title_box_line2, "Alla frequenza di risonanza (FR) presenta Z elevata"},

    {main_menu_heading, "MENU PRINCIPALE"},
    {main_menu_resonance, "A)  Determina L e C per una determinata FR"},
    {main_menu_frequency, "B)  Determina FR per determinati valori di L e C"},
    {main_menu_coil, "C)  Calcolo della bobina"},
    {main_menu_exit, "X)  Esci dal programma"},

    {lc_menu_title, " Determina L e C per una determinata FR "},
    {lc_menu_l, " A) Calcola L per un determinato valore di C "},
    {lc_menu_c, " B) calcola C per un determinato valore di L"},
    {lc_menu_back, " X) torna al menu precedente"},
    {l_calc_title, " Calcola L per un determinato valore di C "},
    {c_calc_title, " Calcola C per un determinato valore di L "},
    {prompt_fr, " Frequenza di risonanza FR in kHZ"},
    {prompt_c, " Capacita' in parallelo in pF"},
    {prompt_l, " Induttanza della bobina in µH "},
    {l_calc_result_before, "Per ottenere la risonanza del circuito LC a"},
    {l_calc_result_between, "kHZ necessita una L di"},
    {l_calc_ask_coil, "Vuoi calcolare la bobina? (S/N)"},
    {c_calc_result_line, "Per ottenere la risonanza del circuito LC "},
    {c_calc_result_before, "a"},
    {c_calc_result_between, "kHZ necessita un C di"},

    {fr_calc_title, " Determina FR per determinati valori di L e C"},
    {fr_calc_result_line, "Il circuito LC parallelo risuona su una freq."},
    {fr_calc_result_before, "di"},
    {fr_calc_result_between, "kHz, pari a una lunghezza d'onda di"},
    {fr_calc_result_after, "m."},

    {coil_menu_title, "  Calcolo della bobina"},
    {coil_menu_l, "A) Calcola L di una bobina con determinate caratteristiche fisiche "},
    {coil_menu_turns, "B) Calcola n. di spire per ottenere una determinata L"},
    {coil_menu_back, "X) Torna al menu precedente"},
    {coil_l_title, " Calcola L di una bobina con determinate caratteristiche fisiche "},
    {prompt_d, " Diametro del supporto della bobina in cm."},
    {prompt_len, " Lunghezza della bobina in cm."},
    {prompt_n, " Numero delle spire"},
    {coil_l_result, "L'induttanza di questa bobina e' di "},
    {turns_title, " Calcola n. di spire per ottenere una determinata L"},
    {turns_for_l_title, " Calcola n. di spire per ottenere una induttanza di"},
    {prompt_wire, " Diametro del filo in mm."},
    {turns_result_n, " Il numero di spire per ottenere l'induttanza voluta è"},
    {turns_result_gap, " Lo spazio tra le spire e' di"},
    {turns_again, " Se vuoi ricalcolare la bobina premi R"},

    {entry_start_again, "Ricominciare da capo"},
    {entry_overflow, "Overflow"},
    {entry_type_mismatch, "Mancata corrispondenza dei tipi"},
    {fault_illegal_call, "Chiamata di funzione non lecita"},
    {fault_overflow, "Overflow"},
    {fault_division_by_zero, "Divisione per zero"},
    {fault_unknown, "Errore non visualizzabile"},
    {fault_in, " nel "},
    {fault_module, "modulo "},
    {fault_at_address, " all'indirizzo "},
    {report_interrupt, "*Interruzione*"},
    {report_prompt_line, "Premere un tasto per tornare al sistema"},
    {too_small_notice, "Finestra troppo piccola: servono almeno 80 colonne per 24 righe"},

    {plain_morse, "In codice Morse:"},
    {plain_choice, "Scelta"},
    {plain_go_on, "Invio per continuare"},
    {plain_leave, "Invio per uscire"},

    {yes_no_keys, "SN"},
    {yes_keys, "S"},
    {again_keys, "R"},
    {note_write_error, "errore di scrittura: "},
    {note_read_error, "errore di lettura: "},

    {help_usage, "Uso: torvex [OPZIONE]\n"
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
                 "  --lang it|en   la lingua delle schermate e di ogni messaggio (senza: le\n"
                 "                 schermate in italiano, i messaggi nella lingua del sistema)\n"
                 "\n"},
    {help_commands_heading, "Comandi: un calcolo, scritto come lo mostra lo schermo (unità: kHz, pF, µH,\n"
                            "cm, mm; oppure con unità e prefisso SI: 7MHz, 100p, 30mm; 7,5 vale 7.5):\n"},
    {help_commands_footer, "  Un valore a:b:passo dà una riga per passo; --json scrive JSON, --csv CSV.\n"
                           "  torvex COMANDO --help: le opzioni del comando, le loro unità, un esempio.\n"},
    {help_keys, "\n"
                "Tasti:\n"
                "  menu           la lettera accanto alla scelta; X torna al menu precedente,\n"
                "                 e dal menu principale esce dal programma\n"
                "  numeri         si scrive il numero e si preme Invio; Esc cancella la riga\n"
                "  Ctrl+C         interrompe l'inserimento di un numero e chiude il programma\n"},
    {help_statuses, "\n"
                    "Se lo standard input non è un terminale, i suoi byte sono i tasti; se lo\n"
                    "standard output non è un terminale, le schermate sono scritte come testo\n"
                    "semplice.\n"
                    "\n"
                    "Stato di uscita:\n"
                    "  0              fine normale\n"
                    "  1              un calcolo si è chiuso con il rapporto di un errore aritmetico\n"
                    "  2              opzione o argomento non validi\n"
                    "  74             errore di lettura o di scrittura sui flussi standard\n"},
#ifdef _WIN32
    {help_system_keys, "  Ctrl+Interr    (Ctrl+Break) come Ctrl+C\n"},
    {help_system_statuses,
     "  130            interruzione (Ctrl+C o Ctrl+Interr) durante l'inserimento\n"
     "  141            lo standard output è una pipe che nessuno legge più\n"
     "  129            finestra della console chiusa, o sessione di Windows finita\n"
     "\n"
     "Il manuale completo: manuale.html accanto a torvex.exe (in inglese: manual.html)\n"},
#else
    {help_system_keys, ""},
    {help_system_statuses,
     "  130            interruzione (Ctrl+C) durante l'inserimento di un numero\n"
     "  141            lo standard output è una pipe che nessuno legge più\n"
     "  129, 131, 143  terminale chiuso (SIGHUP), SIGQUIT o SIGTERM\n"
     "  128 + n        terminato da un altro segnale n (SIGUSR1 138, SIGALRM 142, ...)\n"
     "\n"
     "Il manuale completo: man -L it torvex (in inglese: man torvex)\n"},
#endif
    {version, "torvex " TORVEX_VERSION "\n"
              "Copyright (c) 2026 gli sviluppatori di TORVEX\n"
              "Licenza MIT: questo è software libero; lo si può usare, modificare e\n"
              "ridistribuire. Non è fornita alcuna garanzia.\n"},
    {unknown_option, "opzione sconosciuta"},
    {unknown_command, "comando sconosciuto"},
    {see_help, "torvex --help elenca le opzioni"},
    {write_error, "errore di scrittura"},

    {command_help_usage, "Uso:"},
    {command_help_options, "Opzioni:"},
    {command_help_unit, "in {}, oppure con un'unità: {}"},
    {command_help_for_example, "per esempio {}"},
    {command_help_no_unit, "un numero senza unità"},
    {command_help_spellings, "Un numero si scrive come nella riga di inserimento (7000, 1e3, &H1B58) o con\n"
                             "la virgola decimale (7,5); l'opzione anche come --NOME=VALORE.\n"},
    {command_help_rows, "Un valore a:b:passo dà una riga per passo; con più intervalli ogni\n"
                        "combinazione, al massimo 1000000 righe. --json scrive JSON, --csv CSV.\n"},
    {command_help_example, "Esempio:"},

    {summary_l, "la L per una C a una frequenza"},
    {summary_c, "la C per una L a una frequenza"},
    {summary_fr, "frequenza e lunghezza d'onda"},
    {summary_coil, "la L di una bobina"},
    {summary_turns, "spire e spazio tra le spire"},
    {value_fr, "FR"},
    {value_c, "C"},
    {value_l, "L"},
    {value_d, "D"},
    {value_len, "LUNGH"},
    {value_n, "N"},
    {value_wire, "FILO"},
    {label_fr, "FR"},
    {label_c, "C"},
    {label_l, "L"},
    {label_d, "D"},
    {label_len, "lunghezza"},
    {label_n, "N"},
    {label_wire, "filo"},
    {label_lambda, "lambda"},
    {label_gap, "spazio"},

    {batch_unexpected_argument, "argomento inatteso"},
    {batch_needs_value, "richiede un valore"},
    {batch_given_twice, "compare due volte"},
    {batch_missing_option, "manca l'opzione"},
    {batch_unreadable, "valore illeggibile per"},
    {batch_unit_refused, "unità non accettata per"},
    {batch_it_takes, "accetta"},
    {batch_bare_number, "un numero senza unità"},
    {batch_mixed_units, "le parti dell'intervallo per"},
    {batch_name_different_units, "hanno unità diverse"},
    {batch_too_large, "valore troppo grande per"},
    {batch_empty_range, "intervallo vuoto per"},
    {batch_zero_step, "passo nullo nell'intervallo per"},
    {batch_too_many_values, "troppi valori (oltre 1000000) nell'intervallo per"},
    {batch_too_many_rows, "troppe righe (oltre 1000000)"},
    {batch_at_least_one, "deve essere almeno 1"},
    {batch_json_or_csv, "--json e --csv si escludono a vicenda"},
    {range_at_least_one, "almeno 1"},
    {lang_unknown, "lingua sconosciuta (it o en)"},
};

} // namespace

extern const Catalogue kItalianCatalogue;
constexpr Catalogue kItalianCatalogue = catalogue_detail::make_catalogue(kEntries);

} // namespace torvex
