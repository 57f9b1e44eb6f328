// Prints what the five calculations show for a fixed set of typed numbers: for each case its keys,
// then every line of its session that holds a digit (the typed lines, the results, a fault report).
// Built natively and for WebAssembly, where the extended type is the software one, the two
// transcripts must be the same bytes: scripts/web test compares them.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "support/app_harness.h"

namespace {

using torvex::testing::Harness;

// A fixed sequence, the same on every platform (no library generator is).
struct Sequence {
    std::uint64_t state = 0x5EED'7AB5'0000'0001;
    std::uint32_t next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(state >> 33);
    }
};

// A number as a user might type it: whole, with a fraction, with an exponent, negative, hexadecimal,
// zero, or too large for a Single. Each draw is its own statement: the operands of + may be evaluated
// in any order, and compilers differ.
std::string typed_number(Sequence& r) {
    const std::uint32_t kind = r.next() % 9;
    const std::uint32_t a = r.next(), b = r.next();
    const auto text = [](std::uint32_t v, std::uint32_t n) { return std::to_string(v % n); };
    switch (kind) {
    case 0: return text(a, 30000);
    case 1: return text(a, 10000) + "." + text(b, 1000);
    case 2: return text(a, 999) + "e" + std::to_string(static_cast<int>(b % 81) - 40);
    case 3: return "-" + text(a, 5000) + "." + text(b, 100);
    case 4: return "&H" + text(a, 0xFFFF);
    case 5: return "0";
    case 6: return "." + text(a, 100000);
    case 7: return text(a, 1000000000);
    default: return "1D" + text(a, 45);
    }
}

std::string entries(Sequence& r, int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += typed_number(r) + "\r";
    return keys;
}

void print_case(int index, const std::string& keys) {
    Harness h(true, true);
    h.type(keys);
    const int status = h.run_app();
    std::string shown;
    for (char ch : keys) shown += ch == '\r' ? std::string("\\r") : std::string(1, ch);
    std::printf("== %d %s (status %d)\n", index, shown.c_str(), status);
    const std::string& text = h.display.text();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        const bool has_digit = line.find_first_of("0123456789") != std::string_view::npos;
        const bool title =
            line.find("TORVEX") != std::string_view::npos || line.find("QX0") != std::string_view::npos;
        if (has_digit && !title) std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
        start = end + 2;
    }
}

} // namespace

int main() {
    constexpr int kCasesPerCalculation = 40;
    Sequence r;
    int index = 0;
    for (int i = 0; i < kCasesPerCalculation; ++i) {
        print_case(index++, "aa" + entries(r, 2) + "n"); // L for a C
        print_case(index++, "ab" + entries(r, 2) + "x"); // C for an L
        print_case(index++, "b" + entries(r, 2) + "x");  // frequency and wavelength
        print_case(index++, "ca" + entries(r, 3) + "x"); // coil inductance
        print_case(index++, "cb" + entries(r, 4) + "x"); // turns and gap
    }
    return 0;
}
