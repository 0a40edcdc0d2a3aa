// The end of a won daily board: a ring of gems, then the results popup that leads to the calendar.
#pragma once

namespace quarvel {

class Application;

namespace popupModule {

/// `count` is the number of gems that the board began with. Blocks every touch until it is left.
void showWinOverlay(Application& app, int count);

} // namespace popupModule
} // namespace quarvel
