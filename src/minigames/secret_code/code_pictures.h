// The pictures that the screens of the code game share.
#pragma once

#include "app/sheets.h"
#include "rules/code_game.h"

#include <string>

namespace quarvel {

inline std::string codeDigitFile(int digit) {
    return "assets/img/code" + std::to_string(digit) + ".png";
}

/// The frame of codeSheet that shows a judgement.
constexpr int frameOf(rules::Judgement judgement) {
    switch (judgement) {
    case rules::Judgement::wrongSpot: return CodeFrame::wrongSpot;
    case rules::Judgement::notInCode: return CodeFrame::notInCode;
    case rules::Judgement::rightSpot: return CodeFrame::rightSpot;
    case rules::Judgement::placed: break;
    }
    return CodeFrame::placed;
}

} // namespace quarvel
