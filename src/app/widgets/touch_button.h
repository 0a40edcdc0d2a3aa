// The one button of the game.
#pragma once

#include "app/audio_module.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quarvel {

class Application;
class Scene;

/// For `ButtonOptions::rest`: the button stays inactive until setActive(true).
inline constexpr std::optional<Duration> untilReactivated = std::nullopt;

struct ButtonOptions {
    std::optional<Sound> pressSound = Sound::tapBttn1;
    std::optional<Sound> releaseSound;
    /// Of the face, from the press until the action.
    float exposure = 0.3f;
    /// A finger that moves farther from the centre than this many widths drops the press.
    float reach = 1;
    /// From the release to the action.
    Duration delay = 100ms;
    /// The button is inactive from its release until this long after its action.
    std::optional<Duration> rest = 500ms;
    /// Asked at each press; a refused press is swallowed.
    std::function<bool()> accepts;
    /// For a look beyond the exposure: true at the press, false before the action or when the press is
    /// dropped.
    std::function<void(bool isLit)> onLight;
    /// Runs at the release, without the action's delay.
    Callback onRelease;
};

/// A picture with an optional label; further children are placed relative to its centre. It is placed by
/// its centre, and does nothing until onPress() has told it what to do.
///
/// While the delayed action of a button is due, the other buttons of its scene or popup take no press
/// (ActionGate), and none acts, nor takes a press, once the scene has begun to leave: of two
/// buttons tapped in quick succession, only the first counts.
class TouchButton : public Group {
public:
    TouchButton(Application& app, std::string_view file, Size size);
    TouchButton(Application& app, const ImageSheet& sheet, int frame, Size size);
    /// Without a face of its own; the exposure then falls on whatever is added to it.
    TouchButton(Application& app, Size size);

    void onPress(ButtonOptions options, Callback action);

    bool isActive() const { return isActive_; }
    void setActive(bool isActive);

    Image& face() const { return *face_; }
    /// Centred on the face. It shrinks until it leaves `margin` of the button's width free.
    Text& addLabel(std::string_view text, const TextStyle& style, float margin = 0);

private:
    void follow(const Touch& touch);
    void press();
    void release();
    void act();
    void setLit(bool isLit);
    /// The scene that the button lies on, if any.
    Scene* scene() const;
    /// Whether what it lies on neither awaits an action nor has begun to leave.
    bool isAtRest() const;

    Application& app_;
    Image* face_ = nullptr;
    ButtonOptions options_;
    Callback action_;
    Animation resting_;
    bool isActive_ = true;
    bool isHeld_ = false;
};

} // namespace quarvel
