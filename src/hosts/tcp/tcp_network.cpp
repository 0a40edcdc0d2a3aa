/*
 * Tests whether a TCP connection to a host can be made in a given time. One deadline, fixed on
 * entry, covers the name lookup and the attempts on the addresses found, so a slow step leaves
 * less for those after it. The addresses are tried in turn, each on a non-blocking socket of its
 * own, until one connects.
 */
#include "hosts/tcp/tcp_network.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <memory>
#include <thread>

namespace quarvel {
namespace {

using Clock = std::chrono::steady_clock;
using Addresses = std::shared_ptr<addrinfo>;

Addresses lookUp(const std::string& host, int port) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return nullptr;
    // Frees the whole list through its head, so entries reached by ai_next are valid only while
    // this pointer lives.
    return {found, &freeaddrinfo};
}

/// getaddrinfo has no time-out and is slowest when offline, so it runs on a thread that can be left behind.
Addresses lookUpBefore(Clock::time_point deadline, const std::string& host, int port) {
    // Copies the host and port, since the thread may outlive the caller's strings.
    std::packaged_task<Addresses()> task([host, port] { return lookUp(host, port); });
    std::future<Addresses> addresses = task.get_future();
    std::thread(std::move(task)).detach();
    // Unlike one from std::async, this future does not block when destroyed, so giving up returns
    // at once.
    return addresses.wait_until(deadline) == std::future_status::ready ? addresses.get() : nullptr;
}

bool awaitConnection(Clock::time_point deadline, int descriptor) {
    // Rounds up, so that 0.4 ms left still waits 1 ms. A negative time-out would make poll wait
    // for ever, hence the check below.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd watched{.fd = descriptor, .events = POLLOUT};
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) != 1)
        return false;
    int error = 0;
    socklen_t size = sizeof error;
    // A refused connection also ends the wait, so only SO_ERROR tells success from failure.
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool connectsBefore(Clock::time_point deadline, const addrinfo& address) {
    const int descriptor =
        socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK, address.ai_protocol);
    if (descriptor < 0)
        return false;
    const bool isConnected = connect(descriptor, address.ai_addr, address.ai_addrlen) == 0 ||
                             (errno == EINPROGRESS && awaitConnection(deadline, descriptor));
    close(descriptor);
    return isConnected;
}

} // namespace

bool TcpNetwork::canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const Addresses addresses = lookUpBefore(deadline, host, port);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        if (connectsBefore(deadline, *address))
            return true;
    }
    return false;
}

} // namespace quarvel
