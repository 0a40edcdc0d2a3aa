/*
 * Picks the platform's way to tell whether the device is online: iOS asks for the status reported
 * for a host, Android tries a connection of its own, and both depend on a host in the settings.
 */
#include "app/store/reachability.h"

#include "app/application.h"
#include "platform/network.h"

namespace quarvel {
namespace {

/// Short, because the game stands still meanwhile.
constexpr std::chrono::milliseconds connectionTimeout = 1500ms;

} // namespace

std::optional<bool> isReachable(Application& app) {
    const ServiceSettings& settings = app.options.settings;
    Network& network = app.platform.network;
    // A status that is not known yet counts as online, so that only a reported loss gives false.
    if (app.build.platform == TargetPlatform::ios && !settings.statusHost.empty())
        return network.reportedStatus(settings.statusHost).value_or(true);
    if (app.build.platform != TargetPlatform::android || settings.connectionTestHost.empty())
        return std::nullopt;

    const bool isConnected =
        network.canConnect(settings.connectionTestHost, settings.connectionTestPort, connectionTimeout);
    app.print(isConnected ? "Internet access is available" : "Internet access is not available");
    return isConnected;
}

} // namespace quarvel
