#pragma once
// The rows the screens show, as UTF-8, for the screen tests.
#include <string>

namespace torvex::testing {

inline std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline std::string rep(const std::string& g, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += g;
    return s;
}

inline const std::string kBanner =
    sp(13) + "░▒▓▒░" + sp(2) + "QX0TRP@QX0BBS.IT" + sp(2) + "░▒▓▒░" + sp(2) + "TORVEX v.1.4" + sp(3) + "░▒▓▒░";
inline const std::string kBoxTop = sp(10) + "╔" + rep("═", 55) + "╗";
inline const std::string kBoxBottom = sp(10) + "╚" + rep("═", 55) + "╝";
inline const std::string kBoxBlank = sp(10) + "║" + sp(55) + "║";

inline std::vector<std::string> title_rows() {
    const std::string shade = sp(19) + rep("░", 40);
    return {"",
            shade,
            sp(19) + "░░" + sp(11) + "TORVEX v.1.4" + sp(13) + "░░",
            sp(19) + "░░" + sp(6) + "QX0TRP Cornelio Vastapiana" + sp(4) + "░░",
            shade,
            "",
            kBoxTop,
            sp(10) + "║" + sp(16) + "Calcolo delle trappole" + sp(17) + "║",
            kBoxBlank,
            sp(10) + "║  La trappola per antenne è un circuito LC parallelo.  ║",
            sp(10) + "║  Alla frequenza di risonanza (FR) presenta Z elevata  ║",
            kBoxBlank,
            kBoxBottom};
}

inline std::vector<std::string> menu_body_rows() {
    return {"",
            kBoxTop,
            sp(10) + "║" + sp(19) + "MENU PRINCIPALE" + sp(21) + "║",
            kBoxBlank,
            sp(10) + "║    A)  Determina L e C per una determinata FR         ║",
            sp(10) + "║    B)  Determina FR per determinati valori di L e C   ║",
            sp(10) + "║    C)  Calcolo della bobina                           ║",
            sp(10) + "║    X)  Esci dal programma                             ║",
            kBoxBottom,
            ""};
}

} // namespace torvex::testing
