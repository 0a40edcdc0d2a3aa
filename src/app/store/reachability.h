// Whether the device is online.
#pragma once

#include <optional>

namespace quarvel {

class Application;

/// Nothing where the platform has no check or no host is set. Only false means that there is no connection.
std::optional<bool> isReachable(Application& app);

} // namespace quarvel
