// The help centre: a list of questions, each of which opens a page with its answer.
#pragma once

#include "app/texts/help_scene_module.h"
#include "app/widgets/header_bar.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"

namespace quarvel {

class HelpScene : public Scene {
public:
    explicit HelpScene(Application& app);

    /// Every visit opens on the questions.
    void willShow() override;

private:
    ScrollView& addPage();
    void listQuestions();
    /// Returns the row's lower edge.
    float addQuestion(const helpSceneModule::Entry& entry, float top);
    void addDivider(float y);
    void openAnswer(const helpSceneModule::Entry& entry);
    void showOnly(const ScrollView& page);
    void goBack();

    Application& app_;
    HeaderBar& header_;
    TouchButton& back_;
    Text& title_;
    ScrollView& questions_;
    ScrollView& answer_;
};

} // namespace quarvel
