// Named scenes and the changes between them.
#pragma once

#include "engine/scene.h"
#include "engine/signal.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quarvel {

struct Transition {
    enum class Effect {
        crossFade, ///< The new scene fades in while the old one fades out.
        fade,      ///< The old scene fades out, then the new one in, each over the whole duration.
    };

    Effect effect = Effect::crossFade;
    Duration duration = 10ms;

    static Transition crossFade(Duration duration) { return {Effect::crossFade, duration}; }
    static Transition fade(Duration duration) { return {Effect::fade, duration}; }
};

/// A change runs: willHide of the old scene, construction of the new one when needed, its willShow, the
/// transition, didHide, didShow. The new scene is the current one from its construction on.
class SceneManager {
public:
    /// Adds the scene to the group it is given.
    using Factory = std::function<Scene&(Group& layer)>;

    /// The scenes lie in a new layer in front of what `parent` holds so far.
    explicit SceneManager(Group& parent);

    void define(std::string name, Factory factory);
    bool isDefined(std::string_view name) const { return entries_.contains(name); }

    /// Queues the change, which starts once the running callback has returned and earlier changes have
    /// ended. No scene takes touches until then. A name that is not defined is ignored.
    void gotoScene(std::string_view name, Transition transition = {});

    /// Destroys the scene; its next visit constructs it anew. Safe from its own didHide().
    void removeScene(std::string_view name);

    /// Whether a change is queued or under way.
    bool isChanging() const { return !changes_.empty(); }
    /// Whether the scene is one of these, and is not the current one or has a change away from it queued:
    /// what the player started there is then no longer to be carried out.
    bool isLeaving(const Scene& scene) const;

    /// Empty before the first change.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }

    Scene* current() const { return find(currentName_); }
    /// Null until it has been constructed, and after it was removed.
    Scene* find(std::string_view name) const;

    /// The scene of that name, if it exists and is a `T`.
    template <typename T>
    T* findAs(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }

    /// Tells of every change but the first, once the old scene's willHide() has run and while it is still
    /// the current one.
    Signal<>& leaving() { return leaving_; }

private:
    struct Entry {
        Factory factory;
        Ref<Scene> scene;
    };
    struct Change {
        std::string name;
        Transition transition;
    };

    void beginChange();
    void runTransition(Ref<Scene> from, Ref<Scene> to, Transition transition);
    void endChange(const Ref<Scene>& from, const Ref<Scene>& to);

    Group& layer_;
    Group& touchShield_;
    Scope scope_;
    std::map<std::string, Entry, std::less<>> entries_;
    /// The first is under way.
    std::deque<Change> changes_;
    std::string currentName_;
    std::string previousName_;
    Signal<> leaving_;
};

} // namespace quarvel
