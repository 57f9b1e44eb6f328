#pragma once
// The calculations as records: for each, where its screen is offered, the values it asks for (the
// prompt, the unit, the command's option names, the JSON and CSV key, what is accepted), what it
// gives (label, unit, key) and its computation through the formulas. The screens take their prompts
// and arithmetic from here and keep only their layout; the batch commands, the help texts and the
// tests iterate over the records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/batch_values.h"
#include "text/catalogue.h"

namespace torvex {

struct CalcState;
struct Calculation;

// A screen: the routine that draws it, reads, computes and names the next screen, and the record it
// shows when it is a calculation's.
struct Screen {
    Screen (*show)(CalcState& state, const Calculation* calc) = nullptr;
    const Calculation* calc = nullptr;
    friend bool operator==(const Screen&, const Screen&) = default;
};

// The menus that offer calculations; None for a calculation only its command (and the design face)
// offers.
enum class Menu : std::uint8_t { Main, Resonance, Coil, None };

// A value a calculation asks for.
struct Input {
    // The command's option names without the dashes: the first is the one the help shows.
    std::array<std::string_view, 3> names;
    Quantity quantity;              // the unit it is asked in, and the units it may be written in
    std::string_view key;           // its name in JSON and CSV: the quantity and its unit, never translated
    std::string_view unit;          // as the batch commands print it ("kHz", "µH"; empty for a count)
    TextId label;                   // in a batch command's rows ("FR", "lunghezza")
    TextId value_name;              // in the help's synopsis ("FR", "LUNGH")
    TextId prompt;                  // the screen's prompt
    std::string_view unit_examples; // written with a unit, for the help ("7MHz, 7050kHz")
    std::string_view example;       // the help's worked example
    // What the screen asks again for, and a command refuses: none when every number is taken. The
    // values accepted are an interval (a command's range is taken when both its ends are).
    bool (*accepted)(float value) = nullptr;
    TextId accepted_text = TextId::range_at_least_one; // the help's words for the accepted values
    TextId refusal = TextId::batch_at_least_one;       // a command's words for a value refused
    // A list of values ("14200,7100") rather than one.
    bool list = false;
    // One value only: a range is refused.
    bool single = false;
};

// What a result is: a number, or a text (a warning, a verdict) that a calculation may give beside
// its numbers.
enum class ResultKind : std::uint8_t { Number, Text };

struct Result {
    std::string_view key;  // in JSON and CSV
    TextId label;          // in a batch command's rows
    std::string_view unit; // as the batch commands print it
    ResultKind kind = ResultKind::Number;
    // Given more than once: a block of rows (a table), not one value.
    bool repeated = false;
};

inline constexpr std::size_t kMaxInputs = 8;

// The values of one computation, in the record's order of inputs.
struct Arguments {
    std::array<float, kMaxInputs> value{};
    // The values of a list input.
    std::array<std::span<const float>, kMaxInputs> list{};
    // The report segment of the screen that asks, where two screens share a calculation (0: the
    // calculation's own).
    std::uint16_t segment = 0;
    float operator[](std::size_t k) const { return value[k]; }
};

// Where a computation gives its results, each as soon as it is stored, so that a screen prints a
// result before a later step can fault, as it always has.
class ResultSink {
public:
    virtual ~ResultSink() = default;
    // The result of index k in the record's results.
    virtual void number(std::size_t k, float value) = 0;
    virtual void text(std::size_t /*k*/, std::string_view /*utf8*/) {}
    // Result k's last step comes next: a screen that shows its label before its number does so
    // here, so that a fault in that step finds the label shown, as it always has.
    virtual void last_step(std::size_t /*k*/) {}
};

struct Calculation {
    std::string_view command, long_command; // the batch command's names
    TextId summary;                         // what it computes, in the help
    Menu menu;                              // the menu that offers it,
    char key;                               // with this letter,
    TextId entry;                           // and this line
    Screen (*screen)(CalcState& state, const Calculation* calc);
    std::span<const Input> inputs; // in the screen's order of prompts
    std::span<const Result> results;
    // Computes from the values of the inputs; a step that faults throws ArithmeticFault.
    void (*compute)(const Arguments& in, ResultSink& out);
    // The words of a command's refusal for values the calculation has no answer for, or none.
    std::optional<TextId> (*refuses)(const Arguments& in) = nullptr;
};

// Every calculation, in the order of the menus and the help.
std::span<const Calculation> calculations();
// The calculation whose command is named so (either name), or nullptr.
const Calculation* find_calculation(std::string_view command);
// The record of a screen's own calculation, by its command's name; it must exist.
const Calculation& calculation(std::string_view command);

} // namespace torvex
