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
// bare count) and the power of ten of the screen's unit (kHz 3, pF -12, µH -6, cm -2, mm -3).
struct Quantity {
    std::string_view unit;
    int screen_power;
};

enum class ValueError : std::uint8_t {
    None,
    Unreadable, // not a number of any accepted form
    TooLarge,   // the entry line's "Overflow"
    EmptyRange, // the step leads away from the end
    ZeroStep,
    TooManyRows, // more than kMaxRows values
};

inline constexpr std::size_t kMaxRows = 1'000'000;

// The text the entry line would be typed with for this value, in the screen's unit, or nullopt when
// the value is not a number with an accepted unit. A text the entry line accepts as it stands is
// kept as it stands.
std::optional<std::string> in_screen_unit(std::string_view written, const Quantity& q);

struct Values {
    ValueError error = ValueError::None;
    std::vector<float> values; // one, or one for each step of a range
    bool range = false;
};

// A single value, or a range "a:b:step" whose values are a, a + step, ... up to b (inclusive), each
// computed exactly in decimal and read like a typed number.
Values read_values(std::string_view written, const Quantity& q);

} // namespace torvex
