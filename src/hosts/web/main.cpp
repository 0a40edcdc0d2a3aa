// What the page's scripts can call: the game, and the callbacks that the game hands to the portal.
#include "hosts/web/page_portal.h"
#include "hosts/web/web_game.h"

#include <emscripten/bind.h>

// Embind registers these names when the module loads. Scripts know the game by the strings given
// here, so renaming one breaks the page without a compile error.
EMSCRIPTEN_BINDINGS(quarvel) {
    using namespace quarvel;
    using emscripten::class_;
    using emscripten::enum_;

    enum_<TouchPhase>("TouchPhase")
        .value("began", TouchPhase::began)
        .value("moved", TouchPhase::moved)
        .value("ended", TouchPhase::ended)
        .value("cancelled", TouchPhase::cancelled);

    class_<PortalCallback>("PortalCallback").function("call", &PortalCallback::call);

    // No constructor is bound, so `open` is how a script gets a game. It must allow for null, and
    // it owns the object until it calls delete() on it.
    class_<WebGame>("Game")
        .class_function("open", &WebGame::open)
        .function("start", &WebGame::start)
        .function("suspend", &WebGame::suspend)
        .function("resume", &WebGame::resume)
        .function("advance", &WebGame::advance)
        .function("sleepTime", &WebGame::sleepTime)
        .function("touch", &WebGame::touch)
        .function("wheel", &WebGame::wheel)
        .function("draw", &WebGame::draw)
        .function("invalidate", &WebGame::invalidate)
        .function("dropRenderer", &WebGame::dropRenderer);
}
