// The level creator's marks, of which the keyboard chooses one.
#pragma once

#include "engine/group.h"
#include "rules/tile.h"

#include <string>

namespace quarvel {

std::string markPicture(char letter);

class MarkPalette : public Group {
public:
    explicit MarkPalette(Stage& stage);

    char currentMark() const { return currentMark_; }
    /// Of its lower row, on the stage.
    float bottom() const;

private:
    void addMark(char letter);
    void choose(char letter);

    char currentMark_ = rules::gemLetter;
    DisplayObject& selection_;
};

} // namespace quarvel
