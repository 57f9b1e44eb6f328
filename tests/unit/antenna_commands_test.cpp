// The antenna commands as a user runs them, those made from a calculation's record as well as the
// others: their answers in text and JSON, the dipole's JSON in its documented shape, the NEC-2 deck,
// and the refusals, each one line with status 2 and nothing on standard output.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "support/batch_answer.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
#define TORVEX_JSON_READER 1
#endif

namespace torvex {
namespace {

using Args = std::vector<std::string>;

// The answer whole, as standard output would have it.
CommandLine run(const Args& args, Language language = Language::English) {
    return testing::answered(args, language);
}

TEST(AntennaCommands, AnswersInText) {
    struct Case {
        Args args;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"reactance", "--l", "8.2", "--c", "60", "--at", "3.7MHz"},
         "FR = 7175.259 kHz   X = 259.6832 ohm\nacts as = inductive   L = 11.17023 \xC2\xB5H\n"},
        {{"reactance", "--l", "8.2uH", "--c", "60pF", "--at", "14000"},
         "FR = 7175.259 kHz   X = -256.9698 ohm\nacts as = capacitive   C = 44.23949 pF\n"},
        {{"trap", "--fr", "14.15MHz", "--at", "7.1MHz", "--x", "300"},
         "L = 5.03174 \xC2\xB5H   C = 25.14254 pF\n"},
        {{"coax-trap", "--n", "10", "--former", "48.3", "--coax", "5.2", "--pf-per-m", "101"},
         "N = 10   FR = 6300.35 kHz   L = 3.703155 \xC2\xB5H   C = 172.3214 pF\n"
         "coax to cut = 1.706152 m   coil length = 54.6 mm\n"},
    };
    for (const Case& c : cases) {
        const CommandLine r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0];
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
}

TEST(AntennaCommands, DipoleInEitherLanguage) {
    const Args args{"dipole", "--fr", "14150,7100", "--wire", "14AWG", "--x", "300"};
    const CommandLine en = run(args);
    const CommandLine it = run(args, Language::Italian);
    ASSERT_EQ(en.status, 0);
    EXPECT_NE(en.out.find("section 1 = "), std::string::npos) << en.out;
    EXPECT_NE(it.out.find("tratto 1 = "), std::string::npos) << it.out;
    EXPECT_NE(it.out.find("lunghezza totale = "), std::string::npos) << it.out;
}

TEST(AntennaCommands, DipoleJsonHasItsShapeWithNumbers) {
#ifdef TORVEX_JSON_READER
    const CommandLine r = run({"dipole", "--fr", "7100,14150", "--wire", "2mm", "--x", "300", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    const std::vector<std::string> keys{"bands_khz", "wire_mm",    "height_m", "ground",
                                        "traps",     "sections_m", "half_m",   "total_m"};
    std::vector<std::string> order;
    for (auto it = j.begin(); it != j.end(); ++it) order.push_back(it.key());
    std::sort(order.begin(), order.end());
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
    EXPECT_EQ(r.out.substr(0, 14), "{\"bands_khz\": ");
    EXPECT_EQ(j["bands_khz"], nlohmann::json({14150, 7100}));
    EXPECT_TRUE(j["height_m"].is_null());
    EXPECT_EQ(j["ground"], "free");
    ASSERT_EQ(j["traps"].size(), 1u);
    for (const char* k : {"fr_khz", "l_uh", "c_pf", "x_ohm"}) EXPECT_TRUE(j["traps"][0][k].is_number()) << k;
    ASSERT_EQ(j["sections_m"].size(), 2u);
    const double half = j["half_m"];
    EXPECT_NEAR(j["sections_m"][0].get<double>() + j["sections_m"][1].get<double>(), half, 1e-5);
    EXPECT_NEAR(j["total_m"].get<double>(), 2 * half, 1e-5);

    const CommandLine over = run({"dipole", "--fr", "7100,14150", "--wire", "2mm", "--x", "300", "--height",
                                  "12", "--ground", "good", "--json"});
    const nlohmann::json g = nlohmann::json::parse(over.out);
    EXPECT_EQ(g["height_m"], 12);
    EXPECT_EQ(g["ground"], "good");
#endif
}

TEST(AntennaCommands, NecDeckIsACardDeck) {
    const CommandLine r = run({"dipole", "--fr", "7100,3600", "--wire", "2mm", "--c", "60", "--nec"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, 3), "CM ");
    for (const char* card : {"\nCE\n", "\nGW 1 ", "\nGE 0\n", "\nLD 1 ", "\nEX 0 ", "\nFR 0 41 ", "\nXQ\n"})
        EXPECT_NE(r.out.find(card), std::string::npos) << card;
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "EN\n");
}

TEST(AntennaCommands, BadInputIsOneLineAndStatusTwo) {
    struct Case {
        Args args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"dipole", "--fr", "7100", "--wire", "2", "--x", "300"}, "two or three bands"},
        {{"dipole", "--fr", "7100,7100", "--wire", "2", "--x", "300"}, "closer than 10 %"},
        {{"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "300", "--trap-fr", "7100"},
         "resonate above"},
        {{"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "-300"}, "above zero"},
        {{"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "300", "--height", "0"}, "height"},
        {{"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "300", "--c", "50"}, "exactly one of"},
        {{"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "300", "--ground", "good"}, "--ground needs"},
        {{"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "300", "--height", "9", "--ground", "wet"},
         "poor"},
        {{"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "30000"}, "no lengths"},
        {{"trap", "--fr", "14MHz", "--at", "7MHz", "--x", "-300"}, "inductive"},
        {{"reactance", "--l", "8.2", "--c", "60", "--at", "7175.259"}, "no finite value"},
        {{"solenoid", "--d", "50", "--len", "5", "--n", "20", "--wire", "1"}, "do not fit"},
        {{"solenoid", "--d", "50", "--len", "50", "--l", "500", "--wire", "1"}, "no number of turns"},
        {{"solenoid", "--d", "1e30", "--len", "1e-30", "--n", "5", "--wire", "1e-31"}, "finite figure"},
        {{"coax-trap", "--fr", "500MHz", "--former", "40", "--coax", "5", "--pf-per-m", "100"},
         "fewer than one"},
        {{"coax-trap", "--fr", "7MHz", "--former", "40", "--coax", "5", "--z0", "50"}, "--z0 with --vf"},
        {{"coax-trap", "--fr", "7MHz", "--former", "40", "--coax", "5", "--z0", "50", "--vf", "1.5"},
         "velocity"},
        {{"trap", "--fr", "1:3:1", "--at", "7MHz", "--x", "300"}, "no range"},
        {{"trap", "--fr", "7MHz", "--at", "7000", "--x", "300"}, "no finite value"},
        {{"trap", "--fr", "0", "--at", "7000", "--x", "300"}, "--fr must be above zero"},
        {{"trap", "--fr", "14MHz", "--at", "7MHz"}, "--x"},
        {{"trap", "--fr", "14MHz", "--at", "7MHz", "--x", "300", "--y", "1"}, "'--y'"},
    };
    for (const Case& c : cases) {
        const CommandLine r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.out.empty()) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

} // namespace
} // namespace torvex
