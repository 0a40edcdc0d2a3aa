// Two ways of telling whether the device is online.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quarvel {

class Network {
public:
    virtual ~Network() = default;

    /// What the system has last reported about reaching the host, if it reports such things.
    virtual std::optional<bool> reportedStatus(const std::string& host) = 0;

    /// Opens a TCP connection and closes it again. Blocks for at most `timeout`.
    virtual bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) = 0;
};

} // namespace quarvel
