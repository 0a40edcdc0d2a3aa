// What the two programs' main() have in common.
#pragma once

#include "hosts/native/options.h"

#include <functional>

namespace quarvel {

/// Returns the reason when the program cannot do its work.
using ProgramBody = std::function<std::optional<rules::Error>(const Options&)>;

/// Reads the command line and runs `body`. Returns the exit status, after one line on a failure.
int runProgram(Program program, int argumentCount, char** arguments, const ProgramBody& body);

/// Writes one line to the console, which is stderr.
void printToConsole(std::string_view line);

} // namespace quarvel
