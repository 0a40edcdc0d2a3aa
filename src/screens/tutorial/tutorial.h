// The guided first game: a small board, a text for each step, and an end screen.
#pragma once

#include "app/widgets/header_bar.h"
#include "engine/scene.h"
#include "screens/tutorial/guided_board.h"
#include "screens/tutorial/tutorial_end_screen.h"

namespace quarvel {

class Tutorial : public Scene {
public:
    explicit Tutorial(Application& app);

    /// Every visit starts at the first step.
    void willShow() override;
    void didHide() override;

private:
    void addStepTexts(float top);
    void addSeparator(Vec2 center);
    void addAddButton(Vec2 center);

    void restart();
    void stop();
    void showStep(std::size_t step);
    void offerAddButton();
    void addNumbers();
    void finish();
    void showConfetti();
    void leave();

    Application& app_;
    Text* title_ = nullptr;
    GuidedBoard* board_ = nullptr;
    Text* stepTitle_ = nullptr;
    Text* stepBody_ = nullptr;
    // These two share one place.
    Image* separator_ = nullptr;
    TouchButton* addButton_ = nullptr;
    TutorialEndScreen* endScreen_ = nullptr;
    Container* confetti_ = nullptr;
    /// Points at the add button; the board has a hand of its own.
    HandPointer* hand_ = nullptr;
    /// Owns the fades of the run under way.
    Scope run_;
};

} // namespace quarvel
