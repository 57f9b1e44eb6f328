#pragma once
// The batch face: one command per calculation, its inputs as named options in the screens' units,
// the results printed as the screens show them (as text, JSON or CSV). Pure: the answer is text for
// standard output or standard error and an exit status; nothing is drawn and no key is read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace torvex {

// The answer of the batch command name with the arguments after it, or nullopt when name is not one
// of the commands (l, c, fr, coil, turns and their longer names).
// Its texts are in the run's language.
std::optional<CommandLine> run_batch(std::string_view name, const std::vector<std::string>& args);

// A number text of the screens ("5.169388", ".5", "-1.5E-07") as a JSON number with the same digits.
std::string json_number(std::string_view text);

} // namespace torvex
