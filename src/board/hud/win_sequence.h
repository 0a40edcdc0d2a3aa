// What the play scene shows between a cleared board and the next level.
#pragma once

#include "app/widgets/shadow_text.h"
#include "board/play_layout.h"
#include "engine/group.h"

namespace quarvel {

class Application;

struct ClearedLevel {
    rules::Mode mode = rules::Mode::classic;
    int nextLevelNumber = 0;
    int score = 0;
};

/// Lies at the origin, and shows nothing until it plays.
class WinSequence : public Group {
public:
    /// Its lines are written in `ink`.
    WinSequence(Application& app, const PlayLayout& layout, const Ink& ink);

    /// Ends by calling `buildNextLevel`, or by leaving the scene.
    virtual void play(const ClearedLevel& level, Callback buildNextLevel) = 0;

protected:
    Application& app() const { return app_; }
    const PlayLayout& layout() const { return layout_; }

    /// Centred over the board, and no wider than it.
    Text& addLine(Group& parent, std::string_view words, float size, float top) const;
    /// A word of praise that falls into its place. Returns where that ends below.
    float addPraise(Group& parent) const;
    /// A group that fades in once the praise has landed.
    static Group& addAfterPraise(Group& parent);
    Text& addStageLine(Group& parent, int levelNumber, float top) const;

private:
    Application& app_;
    const PlayLayout layout_;
    Ink ink_;
};

} // namespace quarvel
