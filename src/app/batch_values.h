#pragma once
// The values of the batch commands: a number as the entry line reads it, or a decimal number with a
// unit, an SI prefix or a decimal comma, and ranges a:b:step. A value is first turned into the screen's
// unit by moving the decimal point in its text; that text is then read by the entry line's own
// conversion, so "7MHz" and "7000" (kHz) are the same bits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvex {

// What a value may be written in: the unit symbol after a prefix ("Hz", "F", "H", "m"; none for a
// bare count) and the power of ten of the screen's unit (kHz 3, pF -12, µH -6, cm -2, mm -3). Each
// unit takes the prefixes that make sense for its quantity, so that no spelling reads as another
// magnitude than the one meant: in a frequency "mhz" is MHz, since nobody means millihertz; in an
// inductance "mH" is the millihenry and "MH" is refused.
struct Quantity {
    std::string_view unit;
    int screen_power;
};

enum class ValueError : std::uint8_t {
    None,
    Unreadable, // not a number of any accepted form
    Unit,       // a number with a unit or prefix this quantity does not take
    MixedUnits, // a range whose parts name different units while a part names none
    TooLarge,   // the entry line's "Overflow"
    EmptyRange, // the step leads away from the end
    ZeroStep,
    TooManyRows, // more than kMaxRows values
};

inline constexpr std::size_t kMaxRows = 1'000'000;

// The spellings a value of q may carry after its number, for a refusal ("Hz, kHz (k), MHz (M), GHz
// (G)"); empty for a bare count.
std::string_view accepted_units(const Quantity& q);

// The text the entry line would be typed with for this value, in the screen's unit, or nullopt when
// the value is not a number with an accepted unit. A text the entry line accepts as it stands is
// kept as it stands.
std::optional<std::string> in_screen_unit(std::string_view written, const Quantity& q);

// One value, or the values of a range, each computed when it is asked for: a range of a million
// values costs no more memory than one value.
struct Values {
    ValueError error = ValueError::None;
    bool range = false;            // written as a:b:step (even one whose ends are equal)
    std::size_t count = 0;         // 1, or the range's values
    float at(std::size_t i) const; // i < count; the values run one way, from at(0) to at(count - 1)

    // The single value; or a range's value i as (first + i * step) x 10^power, exactly in decimal.
    float single = 0;
    std::int64_t first = 0, step = 0;
    int power = 0;
    std::string text_of(std::size_t i) const; // a range's value i as the entry line reads it
};

// A single value, or a range "a:b:step" whose values are a, a + step, ... up to b (inclusive), each
// computed exactly in decimal and read like a typed number. A unit written on some parts of a range
// applies to the parts without one.
Values read_values(std::string_view written, const Quantity& q);

} // namespace torvex
