// The settings panel of the menu and of the play scene, where it is also the pause screen.
#pragma once

#include "app/texts/language.h"
#include "app/widgets/language_panel.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quarvel {

/// What the panel tells a play scene. None may be empty.
struct PauseActions {
    /// The panel has arrived.
    Callback onPaused;
    /// The panel has gone, for whatever reason; this comes before onRestart and onMenu.
    Callback onResumed;
    /// Restart was pressed and the panel sets off; onRestart follows when it has gone.
    Callback onRestartChosen;
    Callback onRestart;
    Callback onMenu;
};

/// What a tap beside the panel does while the panel is still sliding in.
enum class EarlyTap { isIgnored, closesOnArrival };

struct SettingsOptions {
    /// With these the panel has menu and restart buttons; without them, the version line.
    std::optional<PauseActions> pause;
    /// When empty, all that the font in use can write.
    std::span<const Language> offeredLanguages;
    EarlyTap earlyTap = EarlyTap::isIgnored;
};

/// Holds the settings popup and, in front of it, the language panel with its own dim layer. It follows
/// the language by itself; its scene listens to Application::languageChanged for its own texts.
class SettingsPanel : public Group {
public:
    /// `dimLayer` lies behind the panel and outlives it; the scene decides what lies between the two.
    SettingsPanel(Application& app, DimLayer& dimLayer, const SettingsOptions& options = {});

    bool isClosed() const { return popup_.isClosed(); }

    /// Does nothing unless it is closed.
    void open();
    /// For the back key: closes the language panel if that is shown, else the settings. A panel that is
    /// still moving stays. Returns false when there was nothing to close.
    bool closeTopmost();

private:
    using Wording = std::function<std::string_view(Language)>;
    using SettingsPhrase = Phrase language::SettingsTexts::*;

    void addSoundRow();
    void addLanguageRow();
    void addScoresRow();
    void addPauseButtons();
    void addVersionLine();
    /// Returns where the row's control goes.
    Vec2 addRow(int number, Image& icon, SettingsPhrase label);
    void addRowButton(Vec2 place, SettingsPhrase label, Callback action);
    void closeOnTapOutside(DimLayer& dimLayer, EarlyTap earlyTap);

    bool close(Callback then = {});
    void word(Text& text, SettingsPhrase phrase);
    void refresh();

    Application& app_;
    std::optional<PauseActions> pause_;
    SlidingPopup& popup_;
    Panel& panel_;
    LanguagePanel& languagePanel_;
    TouchButton* soundSwitch_ = nullptr;
    bool closesOnArrival_ = false;
    std::vector<std::pair<Text*, Wording>> texts_;
};

} // namespace quarvel
