// The chooser of the board's tile skin, where locked skins are opened with rewarded videos.
#pragma once

#include "engine/scene.h"
#include "screens/skins/skin_card.h"

#include <vector>

namespace quarvel {

class SkinScene : public Scene {
public:
    explicit SkinScene(Application& app);

    void willShow() override;

private:
    void addCards(float top);
    void updateCards();
    int videosNeeded(int skin) const;

    void requestVideoFor(int skin);
    void choose(int skin);

    Application& app_;
    Text* title_ = nullptr;
    /// In the order of the skins.
    std::vector<SkinCard*> cards_;
};

} // namespace quarvel
