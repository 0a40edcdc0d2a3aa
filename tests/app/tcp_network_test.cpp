/*
 * Checks canConnect against a real loopback socket, first bound without listening and then
 * listening.
 */
#include "hosts/tcp/tcp_network.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <unistd.h>

namespace quarvel {
namespace {

using namespace std::chrono_literals;

TEST(TcpNetwork, ConnectsOnlyWhileThePortListens) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The address leaves the port at 0, so the system picks a free one and getsockname reads it
    // back. Binding reserves it while connections are still refused.
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);

    TcpNetwork network;
    EXPECT_FALSE(network.canConnect("127.0.0.1", port, 30s));
    ASSERT_EQ(listen(server, 1), 0);
    EXPECT_TRUE(network.canConnect("127.0.0.1", port, 30s));
    close(server);
}

} // namespace
} // namespace quarvel
