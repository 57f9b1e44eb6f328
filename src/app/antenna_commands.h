#pragma once
// The antenna calculations that are batch commands of their own (the trap for a wanted reactance is
// a calculation's record, app/calculations.h): a trap's reactance, the trap dipole (and its NEC-2
// card deck), the coax trap and the exact coil. Each reads its options, computes through the antenna
// library and writes its answer as text, JSON or CSV; bad input is one line on standard error and
// status 2.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace torvex {

// The answer of the antenna command named so, or nothing when no antenna command has that name.
std::optional<CommandLine> run_antenna_command(std::string_view name, const std::vector<std::string>& args);

// The command's help, or nothing when no antenna command has that name.
std::optional<std::string> antenna_command_help(std::string_view name);

// One line a command for the general help ("  torvex reactance ...   what it computes").
std::string antenna_help_lines(std::size_t summary_column);

} // namespace torvex
