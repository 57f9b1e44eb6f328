// The coil and coax-trap formulas against coils and traps that were wound and measured
// (tests/data/antenna/: each figure with its source and the tolerance that source supports).
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "antenna/coil.h"
#include "antenna_data.h"

namespace torvex::antenna {
namespace {

// The data lines (not comments, not blank), split at "|".
std::vector<std::vector<std::string>> rows_of(const char* text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream f(line);
        std::string field;
        while (std::getline(f, field, '|')) {
            const auto a = field.find_first_not_of(' ');
            const auto b = field.find_last_not_of(' ');
            fields.push_back(a == std::string::npos ? "" : field.substr(a, b - a + 1));
        }
        rows.push_back(fields);
    }
    return rows;
}

TEST(AntennaMeasured, CoaxTrapsWithinWhatTheirSourcesSupport) {
    const auto rows = rows_of(data::kCoaxTraps);
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 8U);
        const CoaxTrapInput in{std::stod(r[0]) * 1e-3, std::stod(r[1]) * 1e-3, std::stod(r[2]) * 1e-12};
        const CoaxTrapAnswer a = coax_trap_of(in, std::stod(r[3]));
        ASSERT_EQ(a.fault, CoaxFault::none) << r[7];
        const double computed = r[4] == "f0"  ? a.result.f0_hz / 1e6
                                : r[4] == "L" ? a.result.l_h * 1e6
                                              : a.result.c_f * 1e12;
        const double measured = std::stod(r[5]);
        EXPECT_NEAR(computed, measured, measured * std::stod(r[6]) / 100) << r[4] << ": " << r[7];
    }
}

TEST(AntennaMeasured, CoilsWithinWhatTheirSourcesSupport) {
    const auto rows = rows_of(data::kCoils);
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 7U);
        const Solenoid coil{std::stod(r[0]) * 1e-3, std::stod(r[1]) * 1e-3, std::stod(r[2]),
                            std::stod(r[3]) * 1e-3};
        const SolenoidAnswer a = solenoid(coil);
        ASSERT_EQ(a.fault, CoilFault::none) << r[6];
        const double measured = std::stod(r[4]);
        EXPECT_NEAR(a.result.l_h * 1e6, measured, measured * std::stod(r[5]) / 100) << r[6];
    }
}

} // namespace
} // namespace torvex::antenna
