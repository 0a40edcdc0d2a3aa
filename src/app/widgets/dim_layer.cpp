#include "app/widgets/dim_layer.h"

#include "app/color_module.h"
#include "engine/action_gate.h"
#include "engine/stage.h"

namespace quarvel {

DimLayer::DimLayer(Stage& stage, float alpha)
    : Rectangle(stage, stage.screen().visible.grown(2.5f).size(), colorModule::textBrown) {
    setPosition(stage.screen().center());
    setAlpha(alpha);
    swallowTouches();
}

// The touch counts from its beginning to its release: a button's action that becomes due in between, from
// a second finger, stands too.
void DimLayer::onTapBeside(Callback action) {
    onTouch([this, action = std::move(action), isDropped = false](const Touch& touch) mutable {
        constexpr float tapSlop = 15;
        const ActionGate* gate = ActionGate::of(*this);
        isDropped = (touch.phase != TouchPhase::began && isDropped) || touch.travel().length() > tapSlop ||
                    (gate && gate->isAwaitingAction());
        if (touch.isRelease() && !isDropped)
            action();
        return true;
    });
}

} // namespace quarvel
