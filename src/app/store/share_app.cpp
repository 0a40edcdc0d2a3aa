/*
 * Builds the game's store address and passes it with a message to the phone's sharing. shareApp
 * chooses the platform's route, shareOptions shapes the content for the kind of sharing, and
 * appURL supplies the link. An empty address is a normal value throughout and means that there is
 * no link.
 */
#include "app/store/share_app.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "platform/device.h"

namespace quarvel {
namespace {

// The empty host must be caught here: otherwise the result would be a scheme and a path without a
// host, which is not empty, and callers test for emptiness to drop the link.
std::string address(const std::string& host, const std::string& path) {
    return host.empty() ? "" : "https://" + host + path;
}

ShareOptions shareOptions(const Application& app, ShareKind kind) {
    const std::string message(language::scene1Share[app.lang()]);
    const std::string link = appURL(app);
    // Social sharing takes the link as a field of its own; the other kinds get it as a second line
    // of the message, and mail alone has a subject.
    if (kind == ShareKind::social)
        return {.message = message, .link = link};
    // A build without a store address sends the message alone.
    return {.subject = std::string(kind == ShareKind::mail ? config::appName : ""),
            .message = link.empty() ? message : message + "\n" + link};
}

// When the phone cannot share in this way, the player gets a notice instead and isSharingOrRating
// stays unset, as nothing was opened.
void shareOnAndroid(Application& app, ShareKind kind) {
    Sharing& sharing = app.platform.store.sharing;
    if (!sharing.canShowPopup(kind)) {
        const TitledText& notice = language::noshare[app.lang()];
        app.myModule.muestraPopup({notice.title, notice.text});
        return;
    }
    app.isSharingOrRating = true;
    sharing.showPopup(kind, shareOptions(app, kind));
}

} // namespace

std::string appURL(const Application& app) {
    const ServiceSettings& settings = app.options.settings;
    switch (app.build.targetAppStore) {
    case AppStore::google:
        return address(settings.googleStoreHost,
                       "/store/apps/details?id=" + app.platform.store.device.packageName());
    case AppStore::apple: return address(settings.appleStoreHost, "/app/id" + std::string(config::iOSAppId));
    case AppStore::amazon: return settings.amazonAppUrl;
    case AppStore::none: break;
    }
    return "";
}

// On iOS the kind is ignored, as the sheet gets the social options, and the flag is set by the
// callback rather than before the call. That callback holds app by reference. Other platforms do
// nothing.
void shareApp(Application& app, ShareKind kind) {
    Sharing& sharing = app.platform.store.sharing;
    if (app.build.platform == TargetPlatform::android)
        shareOnAndroid(app, kind);
    else if (app.build.platform == TargetPlatform::ios && sharing.hasShareSheet())
        sharing.showShareSheet(shareOptions(app, ShareKind::social),
                               [&app] { app.isSharingOrRating = true; });
}

} // namespace quarvel
