/*
 * Queues alerts and shows the front one, which stays in the queue until it is answered.
 */
#include "hosts/alert/stage_dialogs.h"

#include "engine/stage.h"
#include "hosts/alert/alert_view.h"

namespace quarvel {

void StageDialogs::showAlert(Alert alert, std::function<void(int)> onButton) {
    // Without a button there would be no way out.
    if (alert.buttons.empty())
        alert.buttons.emplace_back("OK");
    requests_.push_back({std::move(alert), std::move(onButton)});
    if (requests_.size() == 1)
        showFirst();
}

void StageDialogs::answer(int button) {
    // Moved out before the pop destroys it, and called last, so that an alert it asks for lines up
    // behind those already waiting.
    const auto onButton = std::move(requests_.front().onButton);
    requests_.pop_front();
    view_.remove();
    if (!requests_.empty())
        showFirst();
    if (onButton)
        onButton(button);
}

void StageDialogs::showFirst() {
    view_ = stage_.systemLayer().add<AlertView>(*current(), [this](int button) { answer(button); });
}

} // namespace quarvel
