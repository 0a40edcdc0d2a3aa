/*
 * Turns a command line into an exit status: 0 when the help or version text was printed or the
 * body succeeded, 1 when the body failed, and 2 when the arguments did not parse, in which case
 * the body never runs.
 */
#include "hosts/native/program.h"

#include <cstdio>

namespace quarvel {

int runProgram(Program program, int argumentCount, char** arguments, const ProgramBody& body,
               const FailureNotice& notice) {
    constexpr int failure = 1;
    constexpr int badUsage = 2;
    const auto fail = [&](const rules::Error& error, int status) {
        printToConsole(std::filesystem::path(arguments[0]).filename().string() + ": " + error.message);
        return status;
    };

    const auto parsed = parseOptions(program, {arguments + 1, arguments + argumentCount});
    if (const auto* error = std::get_if<rules::Error>(&parsed))
        return fail(*error, badUsage);
    // Text that was asked for goes to stdout, apart from the errors on stderr.
    if (const auto* information = std::get_if<Information>(&parsed)) {
        std::fputs(information->text.c_str(), stdout);
        return 0;
    }
    const auto error = body(std::get<Options>(parsed));
    if (!error)
        return 0;
    const int status = fail(*error, failure);
    if (notice)
        notice(error->message);
    return status;
}

void printToConsole(std::string_view line) {
    // The length is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace quarvel
