#include "app/popups/rate_popup.h"

#include "app/application.h"
#include "app/texts/language.h"

#include <utility>

namespace quarvel {

RatePopup::RatePopup(Application& app, Callback onRate) : Group(app.stage) {
    const language::RatingRequest& texts = language::rateIt[app.lang()];
    app.myModule.muestraPopup({texts.title, texts.text, {{texts.later}, {texts.rate, std::move(onRate)}}});
    after(0ms, [this] { remove(); });
}

} // namespace quarvel
