// The popup that ends a code game with the statistics and, after a loss, the code.
#pragma once

#include "app/widgets/sliding_popup.h"
#include "rules/code_stats.h"

#include <string>

namespace quarvel {

class Application;

struct StatsPopupOptions {
    std::string_view title;
    rules::ShownCodeStats stats;
    /// Shown above the panel once that has arrived; empty after a win.
    std::string revealedCode;
    // Each runs when the popup has slid out again.
    Callback onMenu;
    Callback onNewCode;
};

/// Made for one game, with its own dim layer; it slides in at once.
class StatsPopup : public Group {
public:
    StatsPopup(Application& app, StatsPopupOptions options);

private:
    void addContents(std::string_view title, const rules::ShownCodeStats& stats);
    /// `side` is -1 for the left of the centre and 1 for the right.
    void addButton(int frame, std::string_view caption, float side, Callback onGone);
    void revealCode(std::string_view code);
    void addPlate(const Rect& contents);

    Application& app_;
    DimLayer& dimLayer_ = add<DimLayer>();
    SlidingPopup& popup_;
    /// Its origin is the centre of the panel.
    Group& panel_ = popup_.add<Group>();
    Group& reveal_ = panel_.add<Group>();
};

} // namespace quarvel
