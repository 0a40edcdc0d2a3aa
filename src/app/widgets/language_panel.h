// The list of languages that opens over the settings panel.
#pragma once

#include "app/texts/localized.h"
#include "app/widgets/panel.h"
#include "app/widgets/sliding_popup.h"
#include "engine/scroll_view.h"

#include <map>
#include <span>

namespace quarvel {

struct LanguagePanelOptions {
    /// When empty, all that the font in use can write.
    std::span<const Language> offered;
    /// From the release of OK until the language changes.
    Duration commitDelay = 0ms;
    /// How far the close button lies inside the corner.
    float closeMargin = 10;
};

/// Marking a row changes nothing until OK is pressed.
class LanguagePanel : public SlidingPopup {
public:
    LanguagePanel(Application& app, DimLayer& dimLayer, const LanguagePanelOptions& options);

    void open();
    /// Closes it without changing the language.
    void cancel();

private:
    void addRows(std::span<const Language> rows);
    void addRow(Language language, float y, bool hasDivider);
    void addMoreSign();
    void refreshMoreSign();
    void addOkButton(Duration commitDelay);
    void mark(Language language);

    Application& app_;
    Panel& panel_;
    ScrollView& list_;
    Image* marker_ = nullptr;
    DisplayObject* moreSign_ = nullptr;
    std::map<Language, Vec2> radioPlaces_;
    Language marked_;
};

} // namespace quarvel
