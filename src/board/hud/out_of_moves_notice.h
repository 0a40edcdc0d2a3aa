// The panel that slides in for a moment when no pair is left.
#pragma once

#include "app/texts/localized.h"
#include "board/play_layout.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

namespace quarvel {

/// It takes no touches.
class OutOfMovesNotice : public Group {
public:
    OutOfMovesNotice(Stage& stage, const PlayLayout& layout);

    void updateLanguage(Language language);
    /// Plays the notice from its start.
    void myNotif();
    void dismiss();

private:
    Image& panel_;
    Text& title_;
    Text& advice_;
};

} // namespace quarvel
