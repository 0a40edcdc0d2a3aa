/*
 * Runs scene changes one at a time from a queue. The change under way stays at the front until its
 * transition and closing callbacks are done, and its end starts the next directly. That front
 * entry is what tells a new request whether it must schedule a start or just wait its turn, while
 * a shield over the scenes takes the touches.
 */
#include "engine/scene_manager.h"

#include "engine/stage.h"

#include <algorithm>
#include <utility>

namespace quarvel {

// The shield is added after the layer, so it lies in front of the scenes.
SceneManager::SceneManager(Group& parent)
    : layer_(parent.add<Group>()), touchShield_(parent.add<Group>(parent.stage().screen().visible.size())),
      scope_(parent.stage().timeline()) {
    touchShield_.setPosition(parent.stage().screen().center());
    touchShield_.swallowTouches();
    touchShield_.setVisible(false);
}

void SceneManager::define(std::string name, Factory factory) {
    // Defining a name again replaces its factory but keeps a scene that already exists.
    entries_[std::move(name)].factory = std::move(factory);
}

void SceneManager::gotoScene(std::string_view name, Transition transition) {
    if (!isDefined(name))
        return;
    changes_.push_back({std::string(name), transition});
    touchShield_.setVisible(true);
    // With more than one entry, a start is already scheduled or a change is running, and
    // endChange() will get to this one.
    if (changes_.size() == 1)
        scope_.after(0ms, [this] { beginChange(); });
}

void SceneManager::removeScene(std::string_view name) {
    if (Scene* scene = find(name))
        scene->remove();
}

// During a change from A to B, A is leaving because B is current already. With B current and a
// change to C queued, B is leaving too; a queued change from B to B does not count.
bool SceneManager::isLeaving(const Scene& scene) const {
    const bool isOurs = std::any_of(entries_.begin(), entries_.end(), [&scene](const auto& entry) {
        return entry.second.scene.get() == &scene;
    });
    if (!isOurs)
        return false;
    // A change under way has made its new scene the current one already; one to the same scene leaves it
    // on the screen.
    return current() != &scene || std::any_of(changes_.begin(), changes_.end(), [this](const Change& change) {
               return change.name != currentName_;
           });
}

Scene* SceneManager::find(std::string_view name) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : entry->second.scene.get();
}

void SceneManager::beginChange() {
    // Copied and left in the queue, so that requests made by the callbacks below line up behind
    // it.
    const Change change = changes_.front();
    Ref<Scene> from;
    if (Scene* old = current()) {
        from = *old;
        old->willHide();
        // Comes before the names are switched, so listeners still find the old scene as the
        // current one.
        leaving_.emit();
    }
    // A scene that is entered again never leaves the screen, and remembers where its back button leads.
    if (change.name == currentName_)
        from = {};
    else
        previousName_ = std::exchange(currentName_, change.name);

    // The name was checked when the change was queued, and entries are not erased, so this finds
    // it.
    Entry& entry = entries_.at(change.name);
    if (!entry.scene)
        entry.scene = entry.factory(layer_);
    entry.scene->setVisible(true);
    entry.scene->toFront();
    entry.scene->willShow();
    runTransition(from, entry.scene, change.transition);
}

void SceneManager::runTransition(Ref<Scene> from, Ref<Scene> to, Transition transition) {
    // Holds references that are tested at each step, since a scene may be removed while the
    // transition runs.
    const auto blend = [from, to](float fromAlpha, float toAlpha) {
        if (from)
            from->setAlpha(fromAlpha);
        if (to)
            to->setAlpha(toAlpha);
    };
    Animation steps = scope_.sequence();
    if (transition.effect == Transition::Effect::crossFade) {
        steps.drive([blend](float t) { blend(1 - t, t); }, transition.duration);
    } else {
        // The new scene is visible already, so it is held at alpha 0 until the old one has faded
        // out.
        steps.drive([blend](float t) { blend(1 - t, 0); }, transition.duration)
            .drive([blend](float t) { blend(0, t); }, transition.duration);
    }
    steps.call([this, from = std::move(from), to = std::move(to)] { endChange(from, to); });
}

void SceneManager::endChange(const Ref<Scene>& from, const Ref<Scene>& to) {
    if (from) {
        from->setVisible(false);
        from->didHide();
    }
    if (to)
        to->didShow();

    // Removed after the callbacks: a gotoScene() from didShow() then finds the queue occupied and
    // schedules nothing, and the call below starts it. Removed earlier, that change would be
    // started twice.
    changes_.pop_front();
    touchShield_.setVisible(!changes_.empty());
    if (!changes_.empty())
        beginChange();
}

} // namespace quarvel
