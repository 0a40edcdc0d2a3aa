// The page that explains the code game and the colours of its cells.
#pragma once

#include "engine/scene.h"
#include "rules/code_game.h"

namespace quarvel {

class Application;
class ScrollView;
class Text;

class HowToSecret : public Scene {
public:
    explicit HowToSecret(Application& app);

    void willShow() override { changeLanguage(); }

private:
    void changeLanguage();

    // Each adds its line with the top at `top`, and returns its bottom.
    float addRule(std::string_view words, float top);
    float addLegend(std::string_view words, rules::Judgement judgement, float top);

    Application& app_;
    Text* title_ = nullptr;
    ScrollView* page_ = nullptr;
    float columnWidth_;
    /// On the page.
    float columnLeft_;
};

} // namespace quarvel
