// The state that scenes share, and the owner of the services that keep it.
#pragma once

#include "app/play_clock.h"
#include "app/popups/message_boxes.h"
#include "app/portal/site_api.h"
#include "app/progress.h"
#include "app/storage/daily_challenge.h"
#include "app/storage/high_score_keeper.h"
#include "app/storage/level_source.h"
#include "app/storage/save_files.h"
#include "app/store/rating.h"

#include <string>
#include <string_view>

namespace quarvel {

class Application;

/// The number of Classic boards.
inline constexpr int limitLevel = rules::levelCount(rules::Mode::classic);
/// The gap between the cells of a board, in content units.
inline constexpr float padd = 2;

struct MyModule {
    explicit MyModule(Application& app);

    /// Makes the mode the one being played and brings in its high scores.
    void chooseMode(rules::Mode chosen);
    /// After a move has raised the running score of the mode being played.
    rules::ScorePeriod manageHighScores() { return highScores.update(progress.score[mode]); }

    /// "Show popup": opens a message box above everything else.
    void muestraPopup(Message message) { messageBoxes.show(std::move(message)); }
    /// Closes the frontmost message box without pressing a button. Returns whether there was one.
    bool clearPopup() { return messageBoxes.clearFrontmost(); }

    // Where a store build would report usage. This game reports none.
    void trackLevelProgressionGA(std::string_view /*status*/, rules::Mode /*mode*/, int /*level*/) {}
    void startGameAnalyticsSession() {}
    void endGameAnalyticsSession() {}

    rules::Mode mode = rules::Mode::classic;
    Progress progress;
    /// The level string that the level creator hands to the play scene.
    std::string levelCreated;

    SiteApi siteAPI;
    SaveFiles saves;
    LevelSource levels;
    HighScoreKeeper highScores;
    DailyChallenge daily;
    PlayClock playClock;
    MessageBoxes messageBoxes;
    Rating rating;
};

} // namespace quarvel
