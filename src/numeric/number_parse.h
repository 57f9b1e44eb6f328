#pragma once
// The typed-line grammar and its conversion to a Single: what input_number accepts.
#include <string_view>

namespace torvex {

enum class ParseStatus {
    Ok,
    Refused,      // not of the accepted form: no message of its own
    Overflow,     // "Overflow"
    TypeMismatch, // "Mancata corrispondenza dei tipi"
};

struct ParseResult {
    ParseStatus status = ParseStatus::Refused;
    float value = 0.0f; // meaningful only with Ok
};

// Reads one typed line (code page 437 bytes, at most 255 of them in practice, any length accepted).
// Pure: no state, never fails otherwise.
ParseResult parse_number(std::string_view line);

} // namespace torvex
