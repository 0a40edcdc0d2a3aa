// Everything a host hands to the game.
#pragma once

#include "platform/build_info.h"

namespace quarvel {

class AdService;
class Analytics;
class Audio;
class Calendar;
class Device;
class Dialogs;
class Files;
class Haptics;
class LevelDatabases;
class MailForm;
class Network;
class Notifications;
class Permissions;
class Portal;
class Review;
class Sharing;
class System;
class Tracking;

/// What only a phone and its store have. Other hosts pass stand-ins.
struct StoreServices {
    Device& device;
    Haptics& haptics;
    Permissions& permissions;
    Tracking& tracking;
    Analytics& analytics;
    AdService& ads;
    Notifications& notifications;
    Review& review;
    Sharing& sharing;
};

/// The services outlive the application, and call back between frames, on the one thread.
struct Platform {
    BuildInfo build;
    System& system;
    Files& files;
    Audio& audio;
    Calendar& calendar;
    Dialogs& dialogs;
    Network& network;
    MailForm& mailForm;
    StoreServices store;
    /// Needed by every build but the web's.
    LevelDatabases* databases = nullptr;
    /// Needed by web builds.
    Portal* portal = nullptr;
};

} // namespace quarvel
