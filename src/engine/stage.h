// The root of the display tree: hosts feed it time and input and take frames from it.
#pragma once

#include "engine/group.h"
#include "engine/screen_metrics.h"
#include "engine/signal.h"
#include "engine/touch_router.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class Typesetter;

class Stage {
public:
    Stage(const ScreenMetrics& screen, float pixelsPerUnit, Typesetter& typesetter, FrameGrabber& grabber);
    ~Stage();

    // For the game.

    /// What is added here lies above everything added before, scenes included.
    Group& root() { return root_; }
    const ScreenMetrics& screen() const { return screen_; }
    Timeline& timeline() { return timeline_; }
    Typesetter& typesetter() const { return typesetter_; }
    Signal<const Key&>& keys() { return keys_; }

    void setBackground(Color color);

    /// Destroys all that the root holds, at once. Not for use from a callback.
    void clear();

    /// The one Picture for a file of the resource folder, for as long as anything holds it.
    PicturePtr picture(std::string_view file);

    /// What the game shows in `area` now, at the screen's resolution.
    Bitmap capture(const Rect& area) { return capture(area, background_); }
    Bitmap capture(const Rect& area, Color background);

    // For the host.

    /// Above the root, for what a system would show above the game.
    Group& systemLayer() { return systemLayer_; }
    /// The root and the system layer.
    const Group& tree() const { return tree_; }

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(float pixelsPerUnit);

    void advance(Duration elapsed);
    void touch(TouchPhase phase, Vec2 position);
    /// Scrolls the list under `position` by `distance` units; positive is further down.
    void wheel(Vec2 position, float distance);
    void key(const Key& key);
    /// Whatever is held loses the touch, and does not act on the release.
    void interruptTouch();
    const TouchRouter& touches() const { return touches_; }

    /// Whether anything in sight has changed since the last frame().
    bool needsFrame() const { return needsFrame_; }
    void invalidate() { needsFrame_ = true; }
    /// How long the host may sleep before it calls advance(); nothing means until the next event.
    std::optional<Duration> idleTime() const { return timeline_.idleTime(); }

    const DrawList& frame();

private:
    friend class DisplayObject;
    friend class Group;

    /// Keeps a removed object until no callback can be running.
    void dispose(std::unique_ptr<DisplayObject> object) { removed_.push_back(std::move(object)); }
    void destroyRemoved();

    ScreenMetrics screen_;
    float pixelsPerUnit_;
    Typesetter& typesetter_;
    FrameGrabber& grabber_;
    Color background_ = colors::black;
    bool needsFrame_ = true;
    DrawList frame_;
    std::map<std::string, std::weak_ptr<const Picture>, std::less<>> pictures_;
    Timeline timeline_;
    Signal<const Key&> keys_;
    std::vector<std::unique_ptr<DisplayObject>> removed_;
    Group tree_{*this};
    Group& root_ = tree_.add<Group>();
    Group& systemLayer_ = tree_.add<Group>();
    TouchRouter touches_{tree_};
};

} // namespace quarvel
