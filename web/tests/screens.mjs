// The rows the program's screens show, trailing blanks trimmed, for the browser tests.
const sp = (n) => " ".repeat(n);

export const BANNER = sp(13) + "░▒▓▒░" + sp(2) + "QX0TRP@QX0BBS.IT" + sp(2) + "░▒▓▒░" + sp(2) + "TORVEX v.1.4" + sp(3) + "░▒▓▒░";
const BOX_TOP = sp(10) + "╔" + "═".repeat(55) + "╗";
const BOX_BOTTOM = sp(10) + "╚" + "═".repeat(55) + "╝";
const BOX_BLANK = sp(10) + "║" + sp(55) + "║";
const SHADE = sp(19) + "░".repeat(40);

// The first screen: the title block and the main menu, 23 rows, then two empty ones.
export const FIRST_SCREEN = [
  "",
  SHADE,
  sp(19) + "░░" + sp(11) + "TORVEX v.1.4" + sp(13) + "░░",
  sp(19) + "░░" + sp(6) + "QX0TRP Cornelio Vastapiana" + sp(4) + "░░",
  SHADE,
  "",
  BOX_TOP,
  sp(10) + "║" + sp(16) + "Calcolo delle trappole" + sp(17) + "║",
  BOX_BLANK,
  sp(10) + "║  La trappola per antenne è un circuito LC parallelo.  ║",
  sp(10) + "║  Alla frequenza di risonanza (FR) presenta Z elevata  ║",
  BOX_BLANK,
  BOX_BOTTOM,
  "",
  BOX_TOP,
  sp(10) + "║" + sp(19) + "MENU PRINCIPALE" + sp(21) + "║",
  BOX_BLANK,
  sp(10) + "║    A)  Determina L e C per una determinata FR         ║",
  sp(10) + "║    B)  Determina FR per determinati valori di L e C   ║",
  sp(10) + "║    C)  Calcolo della bobina                           ║",
  sp(10) + "║    X)  Esci dal programma                             ║",
  BOX_BOTTOM,
  "",
  "",
  "",
];

export const FAREWELL = {
  2: sp(12) + "░▒▓▒░" + sp(2) + "QX0TRP@QX0BBS.IT" + sp(2) + "░▒▓▒░" + sp(2) + "TORVEX v.1.4" + sp(3) + "░▒▓▒░",
  4: sp(11) + "--∙∙∙ ∙∙∙-- -∙∙ ∙ --∙- -∙∙- ----- - ∙-∙ ∙--∙ --∙- ∙-∙ -",
};

export const FR_PROMPT = " Frequenza di risonanza FR in kHZ?";
export const C_PROMPT = " Capacita' in parallelo in pF?";
