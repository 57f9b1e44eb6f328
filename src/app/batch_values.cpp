// Values as the batch commands take them: units, prefixes and the decimal comma moved into the text
// the entry line reads; ranges stepped exactly in decimal.
#include "app/batch_values.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "numeric/number_parse.h"

namespace torvex {
namespace {

struct Prefix {
    std::string_view symbol;
    int power;
};

// Micro in three spellings: "u", the micro sign and the Greek letter mu (UTF-8).
constexpr std::array<Prefix, 11> kPrefixes = {{{"p", -12},
                                               {"n", -9},
                                               {"u", -6},
                                               {"\xC2\xB5", -6},
                                               {"\xCE\xBC", -6},
                                               {"m", -3},
                                               {"c", -2},
                                               {"k", 3},
                                               {"K", 3},
                                               {"M", 6},
                                               {"G", 9}}};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "Hz", "F" and "H" in any case ("kHZ" as the screens write it, "pf", "uh"); the metre only as "m",
// since "M" is the prefix mega.
bool unit_matches(std::string_view written, std::string_view unit) {
    if (unit.empty() || written.size() != unit.size()) return false;
    if (unit == "m") return written == "m";
    for (std::size_t i = 0; i < unit.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(written[i])) !=
            std::tolower(static_cast<unsigned char>(unit[i])))
            return false;
    }
    return true;
}

// The power of ten that the suffix stands for: none means the screen's unit.
std::optional<int> suffix_power(std::string_view suffix, const Quantity& q) {
    if (suffix.empty()) return q.screen_power;
    if (q.unit.empty()) return std::nullopt; // a bare count takes no unit
    if (unit_matches(suffix, q.unit)) return 0;
    for (const Prefix& p : kPrefixes) {
        if (suffix.substr(0, p.symbol.size()) != p.symbol) continue;
        const std::string_view rest = suffix.substr(p.symbol.size());
        if (rest.empty() || unit_matches(rest, q.unit)) return p.power;
    }
    return std::nullopt;
}

// A decimal number as written: sign, digits, one point or comma, digits, an exponent, the rest.
struct Written {
    std::string_view sign, before, after, exponent, rest;
};

std::optional<Written> split_decimal(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    Written w;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    w.sign = s.substr(0, i);
    const std::size_t b = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    w.before = s.substr(b, i - b);
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        const std::size_t a = ++i;
        while (i < s.size() && is_digit(s[i])) ++i;
        w.after = s.substr(a, i - a);
    }
    if (w.before.empty() && w.after.empty()) return std::nullopt;
    // An exponent letter counts only with digits after it: otherwise it is not this number's.
    if (i < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t digits = j;
        while (j < s.size() && is_digit(s[j])) ++j;
        if (j > digits) {
            w.exponent = s.substr(i, j - i);
            i = j;
        }
    }
    w.rest = s.substr(i);
    while (!w.rest.empty() && w.rest.front() == ' ') w.rest.remove_prefix(1); // "7 MHz"
    return w;
}

// The digits with the decimal point moved shift places to the right (left when negative).
std::string move_point(const Written& w, int shift) {
    std::string digits = std::string(w.before) + std::string(w.after);
    long point = static_cast<long>(w.before.size()) + shift;
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (static_cast<std::size_t>(point) > digits.size())
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    const auto p = static_cast<std::size_t>(point);
    return std::string(w.sign) + digits.substr(0, p) + "." + digits.substr(p) + std::string(w.exponent);
}

ValueError verdict(ParseStatus s) {
    switch (s) {
    case ParseStatus::Ok: return ValueError::None;
    case ParseStatus::Overflow: return ValueError::TooLarge;
    default: return ValueError::Unreadable;
    }
}

// ---- ranges, in exact decimal: mantissa * 10^power ----

struct Exact {
    std::int64_t mantissa = 0;
    int power = 0;
};

constexpr int kMostDigits = 18;
constexpr std::int64_t kLargestStep = 4'000'000'000'000'000'000; // so that a + i * step cannot overflow

// A text of the decimal form (as in_screen_unit gives it) as an exact decimal.
std::optional<Exact> exact_of(const std::string& text) {
    const std::optional<Written> w = split_decimal(text);
    if (!w || !w->rest.empty()) return std::nullopt;
    std::string digits = std::string(w->before) + std::string(w->after);
    long power = -static_cast<long>(w->after.size());
    if (!w->exponent.empty()) {
        const std::string_view e = w->exponent.substr(1);
        if (e.size() > 6) return std::nullopt;
        power += std::strtol(std::string(e).c_str(), nullptr, 10);
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Exact{};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    if (digits.size() > kMostDigits) return std::nullopt;
    Exact x;
    x.mantissa = std::strtoll(digits.c_str(), nullptr, 10);
    if (w->sign == "-") x.mantissa = -x.mantissa;
    x.power = static_cast<int>(power);
    return x;
}

// x scaled to the given (smaller or equal) power; false when it does not fit.
bool align(Exact& x, int power) {
    for (; x.power > power; --x.power) {
        if (x.mantissa > kLargestStep / 10 || x.mantissa < -kLargestStep / 10) return false;
        x.mantissa *= 10;
    }
    return true;
}

Values failed(ValueError e) {
    Values v;
    v.error = e;
    return v;
}

Values read_range(std::string_view written, const Quantity& q) {
    std::array<Exact, 3> parts;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t colon = written.find(':');
        if ((colon == std::string_view::npos) != (k == 2)) return failed(ValueError::Unreadable);
        const std::string_view part = written.substr(0, colon);
        written = colon == std::string_view::npos ? std::string_view() : written.substr(colon + 1);
        const std::optional<std::string> text = in_screen_unit(part, q);
        if (!text) return failed(ValueError::Unreadable);
        if (const ValueError e = verdict(parse_number(*text).status); e != ValueError::None) return failed(e);
        const std::optional<Exact> x = exact_of(*text);
        if (!x) return failed(ValueError::Unreadable);
        parts[k] = *x;
    }
    Exact& a = parts[0];
    Exact& b = parts[1];
    Exact& step = parts[2];
    if (step.mantissa == 0) return failed(ValueError::ZeroStep);
    int power = step.power;
    if (a.mantissa != 0 && a.power < power) power = a.power;
    if (b.mantissa != 0 && b.power < power) power = b.power;
    if (!align(a, power) || !align(b, power) || !align(step, power)) return failed(ValueError::TooManyRows);
    const std::int64_t distance = b.mantissa - a.mantissa; // both below 4e18 in magnitude
    if ((distance < 0) != (step.mantissa < 0) && distance != 0) return failed(ValueError::EmptyRange);
    const std::uint64_t rows = static_cast<std::uint64_t>(distance / step.mantissa) + 1;
    if (rows > kMaxRows) return failed(ValueError::TooManyRows);
    Values v;
    v.range = true;
    v.values.reserve(rows);
    for (std::uint64_t i = 0; i < rows; ++i) {
        const std::int64_t m = a.mantissa + static_cast<std::int64_t>(i) * step.mantissa;
        const ParseResult r = parse_number(std::to_string(m) + "E" + std::to_string(power));
        if (r.status != ParseStatus::Ok) return failed(verdict(r.status));
        v.values.push_back(r.value);
    }
    return v;
}

} // namespace

std::optional<std::string> in_screen_unit(std::string_view written, const Quantity& q) {
    if (parse_number(written).status != ParseStatus::Refused) return std::string(written);
    const std::optional<Written> w = split_decimal(written);
    if (!w) return std::nullopt;
    const std::optional<int> power = suffix_power(w->rest, q);
    if (!power) return std::nullopt;
    return move_point(*w, *power - q.screen_power);
}

Values read_values(std::string_view written, const Quantity& q) {
    if (written.find(':') != std::string_view::npos) return read_range(written, q);
    const std::optional<std::string> text = in_screen_unit(written, q);
    if (!text) return failed(ValueError::Unreadable);
    const ParseResult r = parse_number(*text);
    if (r.status != ParseStatus::Ok) return failed(verdict(r.status));
    Values v;
    v.values.push_back(r.value);
    return v;
}

} // namespace torvex
