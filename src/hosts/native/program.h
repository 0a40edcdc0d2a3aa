// What the two programs' main() have in common.
#pragma once

#include "hosts/native/options.h"

#include <functional>

namespace quarvel {

/// Returns the reason when the program cannot do its work.
using ProgramBody = std::function<std::optional<rules::Error>(const Options&)>;

/// Tells of a failure where a player who started the program from the desktop, with no console, sees it.
using FailureNotice = std::function<void(const std::string& sentence)>;

/// Reads the command line and runs `body`. Returns the exit status, after one line on a failure. The reason
/// why `body` could not do its work is then also given to `notice`.
int runProgram(Program program, int argumentCount, char** arguments, const ProgramBody& body,
               const FailureNotice& notice = {});

/// Writes one line to the console, which is stderr.
void printToConsole(std::string_view line);

} // namespace quarvel
