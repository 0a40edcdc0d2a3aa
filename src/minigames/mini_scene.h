// The hub between the menu and the two mini games.
#pragma once

#include "engine/scene.h"

namespace quarvel {

class Application;
class HeaderBar;
class Text;

class MiniScene : public Scene {
public:
    explicit MiniScene(Application& app);

    void willShow() override { changeLanguage(); }

private:
    void addBackButton();
    void addTray();
    void addIcon(std::string_view file, float side, Callback action);
    void openCodeGame();
    void changeLanguage();

    Application& app_;
    HeaderBar& header_;
    Text* title_ = nullptr;
};

} // namespace quarvel
