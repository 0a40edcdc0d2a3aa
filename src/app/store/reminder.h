// The notification that calls the player back a day later.
#pragma once

namespace quarvel {

class Application;

/// Registers for push where the build has notifications, and schedules the reminder if one is due and
/// allowed.
void startNotifications(Application& app);

/// On the Android store builds whose system wants the player's leave for notifications, asks for it.
void requestNotificationPermission(Application& app);

} // namespace quarvel
