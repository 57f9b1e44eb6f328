#pragma once
// The rows the screens show, as UTF-8 with the trailing blanks trimmed, written out as they stand on
// the screen: the first screen is the title rows and then the menu body (rows 1 to 23).
#include <string>
#include <vector>

namespace torvex::testing {

// The header of every calculation screen and of the main menu drawn again.
inline const std::string kBanner = "             ░▒▓▒░  QX0TRP@QX0BBS.IT  ░▒▓▒░  TORVEX v.1.4   ░▒▓▒░";
inline const std::string kBoxTop = "          ╔═══════════════════════════════════════════════════════╗";

inline std::vector<std::string> title_rows() {
    return {
        "",
        "                   ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
        "                   ░░           TORVEX v.1.4             ░░",
        "                   ░░      QX0TRP Cornelio Vastapiana    ░░",
        "                   ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
        "",
        "          ╔═══════════════════════════════════════════════════════╗",
        "          ║                Calcolo delle trappole                 ║",
        "          ║                                                       ║",
        "          ║  La trappola per antenne è un circuito LC parallelo.  ║",
        "          ║  Alla frequenza di risonanza (FR) presenta Z elevata  ║",
        "          ║                                                       ║",
        "          ╚═══════════════════════════════════════════════════════╝",
    };
}

inline std::vector<std::string> menu_body_rows() {
    return {
        "",
        "          ╔═══════════════════════════════════════════════════════╗",
        "          ║                   MENU PRINCIPALE                     ║",
        "          ║                                                       ║",
        "          ║    A)  Determina L e C per una determinata FR         ║",
        "          ║    B)  Determina FR per determinati valori di L e C   ║",
        "          ║    C)  Calcolo della bobina                           ║",
        "          ║    X)  Esci dal programma                             ║",
        "          ╚═══════════════════════════════════════════════════════╝",
        "",
    };
}

} // namespace torvex::testing
