/*
 * Connects the shared services and switches modes.
 */
#include "app/my_module.h"

#include "app/application.h"

namespace quarvel {

// Members are built in the order of their declaration: `siteAPI` must precede `saves`, and `saves`
// the services that take it.
MyModule::MyModule(Application& app)
    : siteAPI(app), saves(app.platform, siteAPI.portal()), levels(app.platform, saves, app.isLevelEditor),
      highScores(saves, app.platform.calendar), daily(saves, app.platform.calendar, progress),
      playClock(app.platform.calendar), messageBoxes(app), rating(app) {}

void MyModule::chooseMode(rules::Mode chosen) {
    mode = chosen;
    highScores.load(chosen);
}

} // namespace quarvel
