#include "app/storage/preference_store.h"

#include "app/application.h"
#include "app/scene_roles.h"
#include "app/storage/save_files.h"
#include "rules/daily_record.h"
#include "rules/high_scores.h"
#include "rules/saved_board.h"

#include <algorithm>

namespace quarvel {

PreferenceStore::PreferenceStore(Application& app)
    : app_(app), name_(app.build.isWeb() ? "preferences" : preferencesFile),
      defaults_(defaultPreferences(app.build, app.platform.system.language())) {}

void PreferenceStore::loadOrSeed() {
    SaveFiles& saves = app_.myModule.saves;
    if (isFirstRun()) {
        app_.print("PRIMERA VEZ");
        saves.copySeedFiles();
        saves.saveTable(name_, applyDefaults());
        return;
    }
    app_.print("SEGUNDA VEZ o MÁS");
    const std::optional<std::string> json = saves.loadTable(name_);
    AppPreferences record = json ? readOrDefaults(*json) : defaults_;
    // A player whose record is there has played a first game, and the end of the tutorial would empty the
    // Classic board that comes back with the record.
    if (saves.isUnread(name_))
        record.variables.primeraVez = false;
    else if (!json)
        record.variables.primeraVez = !hasPlayedElsewhere();
    app_.print("_dosMil48 = " + record.variables.dosMil48);
    ++record.variables.countAppOpen;
    apply(record);
    if (!json || !holdsGemIndex(*json))
        app_.myModule.daily.takeGemIndexFromRecord();
}

void PreferenceStore::applyFromPortal(std::string_view json) {
    AppPreferences record = readOrDefaults(json);
    record.variables.indexLang = defaults_.variables.indexLang;
    apply(record);
    if (!holdsGemIndex(json))
        app_.myModule.daily.takeGemIndexFromRecord();
}

std::string PreferenceStore::applyDefaults() {
    apply(defaults_);
    return writePreferences(defaults_, PreferenceKeys::newPlayer);
}

void PreferenceStore::save() {
    app_.print("Antes de salvar, indexLang = " + std::to_string(static_cast<int>(app_.lang())));
    if (auto* dosMil48 = app_.scenes.findAs<StateKeepingScene>(sceneName::dosMil48))
        dosMil48->getVariables();
    else if (!app_.build.isWeb())
        app_.print("y existen los datos: " + app_.sceneVariables.dosMil48);
    const PreferenceKeys keys = app_.build.isWeb() ? PreferenceKeys::web : PreferenceKeys::device;
    app_.myModule.saves.saveTable(name_,
                                  writePreferences({app_.sceneVariables, app_.myModule.progress}, keys));
}

// Any trace of a record, however damaged, means a player whose other files must not be seeded over.
bool PreferenceStore::isFirstRun() const {
    const Files& files = app_.platform.files;
    return !files.exists(Folder::applicationSupport, name_) &&
           !files.exists(Folder::applicationSupport, damagedCopyOf(name_));
}

AppPreferences PreferenceStore::readOrDefaults(std::string_view json) {
    std::optional<AppPreferences> record = readPreferences(json, defaults_);
    if (record)
        return *std::move(record);
    app_.myModule.saves.keepDamaged(name_, "it is no JSON object");
    AppPreferences fallback = defaults_;
    fallback.variables.primeraVez = !hasPlayedElsewhere();
    return fallback;
}

// When the record is lost, the others tell a returning player: a running board, a score or a daily win.
bool PreferenceStore::hasPlayedElsewhere() {
    SaveFiles& saves = app_.myModule.saves;
    // Only what is there is read, so that a missing record says nothing on the console.
    const auto load = [&](const std::string& name) -> std::optional<std::string> {
        if (!app_.build.isWeb() && !app_.platform.files.exists(Folder::applicationSupport, name))
            return std::nullopt;
        return saves.loadTable(name);
    };
    for (const rules::Mode mode : rules::allModes) {
        const std::optional<std::string> board = load(boardFile(mode));
        if (board && rules::readSavedBoard(*board, mode).valueOr({}))
            return true;
        const std::optional<std::string> scores = load(highScoreFile(mode));
        const rules::HighScores best =
            scores ? rules::readHighScores(*scores).value_or(rules::HighScores{}) : rules::HighScores{};
        if (std::max({best.todayBestScore, best.weekBestScore, best.monthBestScore, best.yearBestScore,
                      best.bestEverScore}) > 0)
            return true;
    }
    const std::optional<std::string> daily = load(std::string(dailyFile));
    return daily && !rules::DailyRecord::fromJson(*daily).empty();
}

void PreferenceStore::apply(const AppPreferences& record) {
    app_.sceneVariables = record.variables;
    app_.myModule.progress = record.progress;
    app_.setLanguage(record.variables.indexLang);
    app_.audioModule.applyVolumes();
}

} // namespace quarvel
