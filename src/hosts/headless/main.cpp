// The driver: the game without a window, run by commands on stdin.
#include "hosts/headless/driver.h"
#include "hosts/headless/protocol.h"
#include "hosts/headless/temporary_folder.h"
#include "hosts/native/program.h"
#include "hosts/scenes/scene_tables.h"

#include <csignal>
#include <iostream>

namespace quarvel {
namespace {

std::optional<rules::Error> drive(Options options) {
    // A run that began on the player's own saves could not be repeated, and would change them.
    const TemporaryFolder scratch;
    if (options.data.empty())
        options.data = scratch.path();
    if (options.data.empty())
        return rules::Error{"cannot make a temporary folder; name one with --data"};
    auto resources = RunResources::open(options, allScenes());
    if (!resources)
        return rules::Error{resources.error()};

    // A reader that has gone ends the run as the end of the input does.
    std::signal(SIGPIPE, SIG_IGN);
    Driver driver(options, std::move(*resources), printToConsole);
    driver.start();
    for (std::string line; !driver.game().hasExited() && std::cout && std::getline(std::cin, line);)
        std::cout << runCommand(driver, line) << std::endl;
    driver.game().exit();
    return std::nullopt;
}

} // namespace
} // namespace quarvel

int main(int argumentCount, char** arguments) {
    return quarvel::runProgram(quarvel::Program::driver, argumentCount, arguments, quarvel::drive);
}
