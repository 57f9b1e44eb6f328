#pragma once
// The grid and the plain face's lines at once, for a display that shows both (the page): what is
// printed goes to the cells and to the lines; the entry line is drawn in the cells as it is edited and
// said on its prompt's line when Enter takes it.
#include <memory>

#include "console/output.h"

namespace torvex {

class TextSink;

// Replaces the grid's output and echo with ones that also say the lines to sink.
void add_lines_beside(std::unique_ptr<Output>& output, std::unique_ptr<EntryEcho>& echo, TextSink& sink);

} // namespace torvex
