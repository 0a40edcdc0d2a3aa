// The calendar's plate with the gems of the month shown.
#pragma once

#include "app/texts/localized.h"
#include "engine/image.h"
#include "engine/text.h"
#include "screens/gem_slots.h"

namespace quarvel {

/// Places itself: at the foot of the screen, or in landscape in its right half.
class GemTable : public Group {
public:
    explicit GemTable(Stage& stage);

    void updateLanguage(Language lang);
    void show(std::span<const int> gems) { slots_.show(gems); }

private:
    Image& plate_;
    GemSlots& slots_;
    Text& caption_;
    Image& underline_;
};

} // namespace quarvel
