// Alerts drawn inside the game's own window.
#pragma once

#include "engine/group.h"
#include "platform/dialogs.h"

#include <deque>

namespace quarvel {

/// Shows one alert at a time on the stage's system layer; later ones wait their turn. The alert takes all
/// touches, and the host holds back the keys while there is one.
class StageDialogs final : public Dialogs {
public:
    explicit StageDialogs(Stage& stage) : stage_(stage) {}
    StageDialogs(const StageDialogs&) = delete;
    StageDialogs& operator=(const StageDialogs&) = delete;
    ~StageDialogs() override { view_.remove(); }

    void showAlert(Alert alert, std::function<void(int)> onButton) override;

    /// The alert being shown, if any.
    const Alert* current() const { return requests_.empty() ? nullptr : &requests_.front().alert; }
    /// What draws it; null without an alert.
    const DisplayObject* view() const { return view_.get(); }
    /// Presses a button of the current alert, counted from 0.
    void answer(int button);

private:
    struct Request {
        Alert alert;
        std::function<void(int)> onButton;
    };

    void showFirst();

    Stage& stage_;
    std::deque<Request> requests_;
    Ref<Group> view_;
};

} // namespace quarvel
