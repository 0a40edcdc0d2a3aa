/*
 * Registers for notifications and plans one local reminder at a time, a day ahead.
 * startNotifications checks the build, then the permission, then the due time, and only then
 * schedules. The due time lives in sceneVariables.lastNotificationOcurr, which scheduling moves
 * forward, so repeated starts do not pile up reminders.
 */
#include "app/store/reminder.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "platform/calendar.h"
#include "platform/device.h"
#include "rules/text.h"

namespace quarvel {
namespace {

constexpr std::chrono::seconds reminderDelay = std::chrono::hours(24);
constexpr std::string_view postNotifications = "android.permission.POST_NOTIFICATIONS";

bool needsPermission(const Application& app) {
    // From API level 33 on, Android treats posting notifications as a permission granted at run
    // time; below it there is nothing to ask.
    constexpr int android13 = 33;
    return app.build.platform == TargetPlatform::android && app.platform.store.device.apiLevel() >= android13;
}

// The stored time is when the last reminder goes out, not when it was planned. One planned at hour
// 0 stores hour 24, so the next is due from hour 48 on; a stored 0 means none was planned yet.
bool isReminderDue(const Application& app) {
    const std::chrono::seconds last = app.sceneVariables.lastNotificationOcurr;
    return app.sceneVariables.primeraVez || last.count() == 0 ||
           app.platform.calendar.now() >= last + reminderDelay;
}

void scheduleReminder(Application& app) {
    // Each message is "title|body". Without a bar, front and back are the same piece, and the text
    // serves as both.
    const std::vector<std::string> pieces =
        rules::split(app.random.pick(language::notifMessage[app.lang()]), "|");
    const LocalNotification reminder{.title = pieces.front(),
                                     .body = pieces.back(),
                                     .delay = reminderDelay,
                                     .customKey = "soyNotificacionLocal",
                                     .customValue = "si"};
    app.print("Title = " + reminder.title);
    app.print("Body = " + reminder.body);
    app.platform.store.notifications.schedule(reminder);
    app.sceneVariables.lastNotificationOcurr = app.platform.calendar.now() + reminderDelay;
}

} // namespace

void startNotifications(Application& app) {
    const BuildInfo& build = app.build;
    const bool hasService = build.isSimulator || (build.isPhone() && build.targetAppStore != AppStore::none);
    if (!hasService)
        return;
    app.platform.store.notifications.registerForPush();

    const bool isAllowed =
        !needsPermission(app) || app.platform.store.permissions.isGranted(postNotifications);
    if (build.isAppleOrGoogle() && isAllowed && isReminderDue(app))
        scheduleReminder(app);
}

// Only asks. The reminder itself waits for a later startNotifications that finds the permission
// granted.
void requestNotificationPermission(Application& app) {
    if (app.build.targetAppStore != AppStore::none && needsPermission(app))
        app.platform.store.permissions.request(postNotifications);
}

} // namespace quarvel
