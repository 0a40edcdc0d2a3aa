// The main menu, from which every other screen is reached.
#pragma once

#include "app/widgets/settings_panel.h"
#include "engine/scene.h"
#include "rules/mode.h"
#include "screens/menu/daily_block.h"

#include <array>

namespace quarvel {

/// Its creation also begins the daily challenge's day, once for the whole run.
class Menu : public Scene {
public:
    explicit Menu(Application& app);

    void willShow() override;
    void willHide() override;
    void onBackListener() override;

private:
    void addColumn();
    TouchButton& addModeButton(Group& column, rules::Mode mode);
    TouchButton& addMiniGamesButton(Group& column);
    void addCornerButtons();
    TouchButton& addHelpButton();
    void updateLanguage();

    void startMode(rules::Mode mode, TouchButton& button);
    void enter(std::string_view scene, rules::Mode mode);
    void askToExit();

    Application& app_;
    std::array<Text*, 2> modeLabels_{};
    DailyBlock* dailyBlock_ = nullptr;
    /// Null on web builds, which have no mini games.
    Text* miniGamesLabel_ = nullptr;
    Text* helpLabel_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    /// While the question whether to quit is open.
    bool isAskingToExit_ = false;
};

} // namespace quarvel
