/*
 * Assembles the main game's scene from its pieces, among them the layout, look, rules, record
 * format and clock. Several are callbacks that refer to the application, so it must outlive the
 * description.
 */
#include "board/play_description.h"

#include "app/application.h"

namespace quarvel {
namespace {

std::optional<rules::SavedBoard> writeRecord(const rules::Board& board, rules::Mode mode,
                                             const rules::LevelProgress& progress) {
    if (!rules::isWorthSaving(board, mode, progress))
        return std::nullopt;
    return rules::makeSavedBoard(board, mode, progress);
}

rules::Result<std::optional<rules::SavedBoard>> readRecord(std::string_view json, rules::Mode mode) {
    return rules::readSavedBoard(json, mode);
}

RecordFormat gameRecordFormat(Application& app) {
    // On the web the picture is dropped, although the callback is still set.
    const auto keepPicture = [&app](const Bitmap& picture) {
        if (!app.build.isWeb())
            saveCapture(app, picture);
    };
    return {.write = writeRecord, .read = readRecord, .keepPicture = keepPicture};
}

} // namespace

ClockState clockStateAfter(PlayEvent event) {
    // An event not named here pauses, so a new kind of event stops the clock until it is listed.
    const bool isPlaying =
        event == PlayEvent::shown || event == PlayEvent::boardBuilt || event == PlayEvent::resumed;
    return isPlaying ? ClockState::resume : ClockState::pause;
}

void saveCapture(Application& app, const Bitmap& picture) {
    // The name is fixed, so each capture goes to the same file.
    app.myModule.saves.writeFile(Folder::temporary, "capture.png", encodePng(picture));
}

PlayDescription describeGame(Application& app) {
    // The settings keep their defaults here. The layout is worked out for the screen as it is now,
    // so a change of screen size needs a new one.
    return {
        .layout = PlayLayout::on(app.screen),
        .look = gameLook(app),
        .level = gameLevelRules(app),
        .items = gameItemRules(app),
        .record = gameRecordFormat(app),
        .keepTime = [&app](PlayEvent event) { app.myModule.playClock.manageTime(clockStateAfter(event)); },
        .showRate = [&app](int levelNumber) { app.myModule.rating.showRate(levelNumber); },
        .portal = app.myModule.siteAPI,
    };
}

} // namespace quarvel
