// The connection test on POSIX sockets.
#pragma once

#include "platform/network.h"

namespace quarvel {

class TcpNetwork final : public Network {
public:
    std::optional<bool> reportedStatus(const std::string& /*host*/) override { return std::nullopt; }
    bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) override;
};

} // namespace quarvel
