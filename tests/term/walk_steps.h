#pragma once
// The walk through every screen: the terminal benchmark times it, the program that draws the same
// screens through ncurses follows it, and the multiplexer tests read every screen of it back.
#include <string>
#include <utility>
#include <vector>

namespace torvex::testing {

// One step of the walk: keys and the text that shows they were taken, in turn. A step with a name is
// one screen drawn, and its bytes are counted; the others only lead to the next.
struct Step {
    const char* screen;
    std::vector<std::pair<std::string, std::string>> keys_then;
};

inline const std::vector<Step>& walk() {
    static const std::vector<Step> steps = {
        {"LC_MENU", {{"a", "A) Calcola L per un determinato valore di C"}}},
        {"L_CALC with its result",
         {{"a", "Frequenza di risonanza FR in kHZ?"},
          {"7000\r", "Capacita' in parallelo in pF?"},
          {"100\r", "Vuoi calcolare la bobina? (S/N)"}}},
        {"TURNS_FOR_L",
         {{"s", "Diametro del supporto della bobina in cm.?"},
          {"2\r", "Lunghezza della bobina in cm.?"},
          {"3\r", "Diametro del filo in mm.?"},
          {"0.5\r", "Se vuoi ricalcolare la bobina premi R"}}},
        {"MAIN_MENU redrawn", {{"m", "MENU PRINCIPALE"}}},
        {"FR_CALC",
         {{"b", "Capacita' in parallelo in pF?"},
          {"100\r", "Induttanza della bobina in µH ?"},
          {"5.169388\r", "kHz, pari a una lunghezza d'onda di"}}},
        {nullptr, {{"m", "MENU PRINCIPALE"}}},
        {"COIL_MENU", {{"c", "B) Calcola n. di spire per ottenere una determinata L"}}},
        {"COIL_L",
         {{"a", "Diametro del supporto della bobina in cm.?"},
          {"2\r", "Lunghezza della bobina in cm.?"},
          {"3\r", "Numero delle spire?"},
          {"20\r", "L'induttanza di questa bobina e' di"}}},
        {nullptr, {{"m", "B) Calcola n. di spire per ottenere una determinata L"}}},
        {"TURNS",
         {{"b", "Induttanza della bobina in µH ?"},
          {"5\r", "Diametro del supporto della bobina in cm.?"},
          {"2\r", "Lunghezza della bobina in cm.?"},
          {"3\r", "Diametro del filo in mm.?"},
          {"0.5\r", "Se vuoi ricalcolare la bobina premi R"}}},
        {nullptr, {{"m", "B) Calcola n. di spire"}, {"x", "MENU PRINCIPALE"}, {"a", "B) calcola C per"}}},
        {"C_CALC",
         {{"b", "Frequenza di risonanza FR in kHZ?"},
          {"7000\r", "Induttanza della bobina in µH ?"},
          {"5.169388\r", "kHZ necessita un C di"}}},
        {nullptr, {{"m", "B) calcola C per"}, {"x", "MENU PRINCIPALE"}}},
        {"EXIT_SCREEN", {{"x", "∙∙∙--"}}},
    };
    return steps;
}

} // namespace torvex::testing
