// The high-score table: the best scores of five periods, for Classic or Dynamic.
#pragma once

#include "app/widgets/header_bar.h"
#include "engine/scene.h"
#include "rules/mode.h"

#include <vector>

namespace quarvel {

class ScoreScene : public Scene {
public:
    explicit ScoreScene(Application& app);

    void willShow() override;
    void didShow() override;

private:
    struct Tab {
        rules::Mode mode;
        TouchButton* button;
        Text* label;
    };

    void addRows(float top);
    void addRow(Image& icon, float y);
    void addTabs();
    void addTab(rules::Mode mode, Vec2 center, Size size);

    void updateLanguage();
    void updateScores(rules::Mode mode);

    Application& app_;
    /// The Daily mode has no tab, so a visit from there finds the mode that was shown last.
    rules::Mode shown_ = rules::Mode::classic;
    Text* title_ = nullptr;
    std::vector<Text*> labels_;
    std::vector<Text*> values_;
    Sprite* crown_ = nullptr;
    std::vector<Tab> tabs_;
    Image* marker_ = nullptr;
};

} // namespace quarvel
