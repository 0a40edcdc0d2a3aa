// One stand-in for every service that only a phone, a store or a web portal has.
#pragma once

#include "engine/stage.h"
#include "hosts/stand_ins/ads_stand_in.h"
#include "hosts/stand_ins/phone_stand_ins.h"
#include "hosts/stand_ins/portal_stand_in.h"
#include "platform/platform.h"

namespace quarvel {

/// Left alone, every service succeeds. Tests script them, and read what was asked, through their public
/// fields.
struct StandIns {
    StandIns(Stage& stage, System& system, Files& files)
        : ads(stage), review(system), sharing(system), portal(stage.timeline(), files) {}

    /// In the ad network and in the portal alike. A portal has no video to close early, so that fails.
    void endVideos(AdsStandIn::Video video) {
        ads.video = video;
        portal.hasVideos = video == AdsStandIn::Video::rewarded;
    }

    StoreServices store() {
        return {device, device, device, analytics, analytics, ads, notifications, review, sharing};
    }

    DeviceStandIn device;
    AnalyticsStandIn analytics;
    AdsStandIn ads;
    NotificationsStandIn notifications;
    ReviewStandIn review;
    SharingStandIn sharing;
    NetworkStandIn network;
    MailFormStandIn mailForm;
    PortalStandIn portal;
};

} // namespace quarvel
