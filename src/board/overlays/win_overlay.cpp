#include "board/overlays/win_overlay.h"

#include "app/application.h"
#include "board/overlays/daily_results.h"
#include "board/overlays/gem_ring.h"
#include "rules/daily_record.h"

#include <utility>

namespace quarvel::popupModule {

void showWinOverlay(Application& app, int count) {
    // A win that has moved the series on was still played for the gem before.
    const int gemIndex = app.myModule.progress.gemIndex;
    const int gem =
        std::exchange(app.myModule.daily.huboIncremento, false) ? rules::previousGem(gemIndex) : gemIndex;
    app.stage.root().add<GemRing>(
        app, gem, count, [&app, gem, count] { app.stage.root().add<DailyResults>(app, gem, count); });
}

} // namespace quarvel::popupModule
