#include "app/widgets/dim_layer.h"

#include "app/color_module.h"
#include "engine/stage.h"

namespace quarvel {

DimLayer::DimLayer(Stage& stage, float alpha)
    : Rectangle(stage, stage.screen().visible.grown(2.5f).size(), colorModule::textBrown) {
    setPosition(stage.screen().center());
    setAlpha(alpha);
    swallowTouches();
}

} // namespace quarvel
