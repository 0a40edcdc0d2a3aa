// Every reader of outside data, with what must hold for whatever it is given.
#pragma once

#include "soak/fault.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::soak {

struct Reader {
    std::string_view name;
    /// Reads any bytes. What it accepts is used as the game would use it, written and read again.
    Fault (*check)(std::string_view input);
    /// Sound inputs to start from.
    std::vector<std::string> (*samples)();
};

std::span<const Reader> allReaders();

} // namespace quarvel::soak
