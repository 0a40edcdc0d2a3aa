#include "hosts/stand_ins/phone_stand_ins.h"

#include "app/config.h"
#include "platform/system.h"

#include <algorithm>

namespace quarvel {
namespace {

bool holds(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::string DeviceStandIn::packageName() const {
    return std::string(config::packageId);
}

bool DeviceStandIn::hasLauncherIcon(std::string_view package) const {
    return holds(installedPackages, package);
}

// A refused address is not recorded, so openedUrls holds just those that were opened.
bool DeviceStandIn::openUrl(std::string_view url) {
    if (opensUrls)
        openedUrls.emplace_back(url);
    return opensUrls;
}

bool DeviceStandIn::isGranted(std::string_view permission) const {
    return holds(grantedPermissions, permission);
}

// When becomesReady is false the callback is dropped, as with a store that never gets ready.
void ReviewStandIn::preparePrompt(std::function<void()> onReady) {
    if (becomesReady)
        onReady();
}

void ReviewStandIn::showPrompt() {
    ++promptsShown;
    system_.print("Stand-in: the store's review prompt would open now");
}

void ReviewStandIn::showRatingDialog(std::string_view /*iOSAppId*/) {
    ++dialogsShown;
    system_.print("Stand-in: the store's rating dialog would open now");
}

// The options are recorded even when the player does not send; only onSent is left out.
void SharingStandIn::showShareSheet(const ShareOptions& options, std::function<void()> onSent) {
    share(options);
    if (playerSends)
        onSent();
}

void SharingStandIn::share(const ShareOptions& options) {
    shared.push_back(options);
    system_.print("Stand-in: would share: " + options.message + " " + options.link);
}

std::optional<bool> NetworkStandIn::reportedStatus(const std::string& host) {
    hostsAsked.push_back(host);
    return isOnline;
}

// Adds the port, as in "host:443", while reportedStatus records the bare host, so the record tells
// the two questions apart.
bool NetworkStandIn::canConnect(const std::string& host, int port, std::chrono::milliseconds /*timeout*/) {
    hostsAsked.push_back(host + ":" + std::to_string(port));
    return isOnline;
}

bool MailFormStandIn::open(const Mail& mail) {
    if (isAvailable)
        opened.push_back(mail);
    return isAvailable;
}

} // namespace quarvel
