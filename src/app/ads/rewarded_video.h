// The one way in which a scene offers a video for a reward.
#pragma once

#include "engine/scope.h"

namespace quarvel {

class Application;

/// Asks the portal or the ad service for a video and calls `onReward` if the player earns it while `owner`
/// lives. A message box tells the player when there is no connection, no provider or no video.
void requestRewardedVideo(Application& app, const Owner& owner, Callback onReward);

/// Whether a video can be asked for, which it cannot while another is under way. A message box tells the
/// player when there is no connection or no provider.
bool checkVideoSource(Application& app, bool hasProvider);

} // namespace quarvel
