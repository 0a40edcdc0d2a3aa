// Stand-ins that answer at once: the fields before the blank line script them, those after it record calls.
#pragma once

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/mail_form.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/review.h"
#include "platform/sharing.h"

#include <optional>
#include <vector>

namespace quarvel {

class System;

// One object serves three interfaces, so StandIns::store passes it three times and the calls made
// through each of them end in the same fields.
class DeviceStandIn final : public Device, public Haptics, public Permissions {
public:
    int androidApiLevel = 32;
    std::string version = "17.2";
    std::vector<std::string> grantedPermissions;
    std::vector<std::string> installedPackages;
    bool opensUrls = true;

    bool isStatusBarHidden = false;
    // Empty until the game first sets the bars, then the latest setting.
    std::optional<SystemBars> systemBars;
    std::vector<std::string> openedUrls;
    std::vector<std::string> requestedPermissions;
    int impacts = 0;

    int apiLevel() const override { return androidApiLevel; }
    std::string systemVersion() const override { return version; }
    std::string packageName() const override;
    bool hasLauncherIcon(std::string_view package) const override;
    void hideStatusBar() override { isStatusBarHidden = true; }
    void setSystemBars(SystemBars bars) override { systemBars = bars; }
    bool openUrl(std::string_view url) override;
    void lightImpact() override { ++impacts; }
    bool isGranted(std::string_view permission) const override;
    // Records the request and grants nothing: isGranted still goes by grantedPermissions, which
    // the test must fill to play a player who agrees.
    void request(std::string_view permission) override { requestedPermissions.emplace_back(permission); }
};

// Serves as both analytics and tracking.
class AnalyticsStandIn final : public Analytics, public Tracking {
public:
    // Stays as set even after requestAuthorization, which only counts. To play an answer to the
    // request, change this field.
    TrackingStatus trackingStatus = TrackingStatus::notDetermined;

    bool isInstallPublished = false;
    bool isGoogleAnalyticsStarted = false;
    int trackingRequests = 0;

    // Reports success before it returns, and keeps no record of the call.
    void startFacebook(std::function<void()> onInitialized) override { onInitialized(); }
    void publishInstall() override { isInstallPublished = true; }
    void startGoogleAnalytics() override { isGoogleAnalyticsStarted = true; }
    TrackingStatus status() const override { return trackingStatus; }
    void requestAuthorization() override { ++trackingRequests; }
};

// Notifications are kept in the order they were scheduled and are never delivered.
class NotificationsStandIn final : public Notifications {
public:
    bool isRegistered = false;
    std::vector<LocalNotification> scheduled;

    void registerForPush() override { isRegistered = true; }
    void schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
};

/// Says on the console what a store would show.
class ReviewStandIn final : public Review {
public:
    bool becomesReady = true;
    bool hasRatingDialog = true;

    int promptsShown = 0;
    int dialogsShown = 0;

    explicit ReviewStandIn(System& system) : system_(system) {}
    void preparePrompt(std::function<void()> onReady) override;
    void showPrompt() override;
    bool canShowRatingDialog() const override { return hasRatingDialog; }
    void showRatingDialog(std::string_view iOSAppId) override;

private:
    System& system_;
};

/// Says on the console what a phone would share.
class SharingStandIn final : public Sharing {
public:
    // Governs the share sheet and the popups together, so one cannot be missing without the other.
    bool isAvailable = true;
    // Matters for the share sheet alone, since a popup has no callback to report to.
    bool playerSends = true;

    std::vector<ShareOptions> shared;

    explicit SharingStandIn(System& system) : system_(system) {}
    bool hasShareSheet() const override { return isAvailable; }
    void showShareSheet(const ShareOptions& options, std::function<void()> onSent) override;
    bool canShowPopup(ShareKind /*kind*/) const override { return isAvailable; }
    void showPopup(ShareKind /*kind*/, const ShareOptions& options) override { share(options); }

private:
    void share(const ShareOptions& options);

    System& system_;
};

// One field answers both questions, so the reported status and a real connection attempt always
// agree. The status is never left unknown, although the return type allows it.
class NetworkStandIn final : public Network {
public:
    bool isOnline = true;

    std::vector<std::string> hostsAsked;

    std::optional<bool> reportedStatus(const std::string& host) override;
    bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) override;
};

class MailFormStandIn final : public MailForm {
public:
    // When false, open refuses the mail and does not record it.
    bool isAvailable = true;

    std::vector<Mail> opened;

    bool open(const Mail& mail) override;
};

} // namespace quarvel
