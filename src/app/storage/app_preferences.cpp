/*
 * Turns the preference record into a flat JSON object and back. One function walks the keys for
 * both directions, with Reader or Writer as its visitor, so that names and ranges cannot drift
 * apart. Reading begins with a copy of the defaults and replaces it value by value, then settles
 * the fields that depend on others. Writing clamps each ranged number to the range that reading
 * accepts.
 */
#include "app/storage/app_preferences.h"

#include "platform/build_info.h"
#include "rules/code_stats.h"
#include "rules/daily_record.h"
#include "rules/game_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quarvel {
namespace {

using Json = nlohmann::json;

// Both bounds are themselves valid. The default `highest` is below 2'147'483'647, so a number that
// passes fits an int.
struct Range {
    std::int64_t lowest = 0;
    /// Far beyond any play, with room left to add to it.
    std::int64_t highest = 1'000'000'000;
    /// Whether a number above `highest` counts as `highest`, rather than as damage.
    bool isCapped = false;
};

// Starts at 1, which leaves 0 free to mean "nothing read" in holdsGemIndex().
constexpr Range gemIndexRange{1, rules::gemCount};

/// The one list of the keys: calls `visit(key, value)`, with the range after it for an int.
template <typename Record, typename Visitor>
void forEachPreference(Record& record, PreferenceKeys keys, Visitor visit) {
    // `Record` is deduced as const when writing and as non-const when reading, and `auto&` carries
    // that on to the fields.
    auto& variables = record.variables;
    visit("promo", variables.promo);
    visit("rate", variables.rate);
    visit("indexLang", variables.indexLang);
    visit("soundIndex", variables.soundIndex);
    visit("musicIndex", variables.musicIndex);
    visit("vibrationIndex", variables.vibrationIndex);
    visit("countAppOpen", variables.countAppOpen, Range{.lowest = 1});
    visit("secretCodeStr", variables.secretCodeStr);
    visit("numerosTile", variables.numerosTile, Range{1, rules::skinCount});
    visit("swaps", variables.swaps, Range{});
    visit("bombs", variables.bombs, Range{});
    visit("tilesLocked", variables.tilesLocked);
    visit("primeraVez", variables.primeraVez);
    if (keys != PreferenceKeys::web)
        visit("lastNotificationOcurr", variables.lastNotificationOcurr);
    if (keys == PreferenceKeys::device)
        visit("dosMil48", variables.dosMil48);

    auto& progress = record.progress;
    visit("gemIndex", progress.gemIndex, gemIndexRange);
    // Slots count from 1 and their number ends the key: slot 2 is stored as `lastLevel2`,
    // `score2`, `bestScore2` and `levelScore2`. Another numbering would lose the progress already
    // stored.
    for (int slot = 1; slot <= rules::modeSlots; ++slot) {
        const std::string suffix = std::to_string(slot);
        // Dynamic alone has a last level, and a stored number beyond it is lowered to it, so the
        // player stays at the end. In the other modes a number above the default `highest` is
        // refused and the default value stays.
        const bool hasEnd = slot == rules::modeNumber(rules::Mode::dynamic);
        visit("lastLevel" + suffix, progress.lastLevel.slot(slot),
              hasEnd ? Range{.lowest = 1, .highest = lastDynamicLevel, .isCapped = true}
                     : Range{.lowest = 1});
        visit("score" + suffix, progress.score.slot(slot), Range{});
        visit("bestScore" + suffix, progress.bestScore.slot(slot), Range{});
        visit("levelScore" + suffix, progress.levelScore.slot(slot), Range{});
    }
}

/// Replaces each value by the stored one, if that is sound.
class Reader {
public:
    explicit Reader(const Json& stored) : stored_(stored) {}

    // On entry `value` holds the default, so a key that is missing or refused leaves it as it was.
    void operator()(const std::string& key, int& value, Range range) const {
        value = static_cast<int>(number(key, range).value_or(value));
    }
    void operator()(const std::string& key, bool& value) const {
        // `value_or` turns the default into 0 or 1 too, so one comparison serves both cases. A
        // stored 2 or a JSON `true` is refused and keeps the default.
        value = number(key, {0, 1}).value_or(value) == 1;
    }
    void operator()(const std::string& key, std::chrono::seconds& value) const {
        constexpr std::int64_t year9999 = 253'370'764'800;
        value = std::chrono::seconds(number(key, {0, year9999}).value_or(value.count()));
    }
    void operator()(const std::string& key, Language& value) const {
        // A missing or refused number is looked up as index 0, so the default stays only where
        // languageFromIndex() finds no language.
        value = languageFromIndex(static_cast<int>(number(key, {}).value_or(0))).value_or(value);
    }
    void operator()(const std::string& key, std::string& value) const { value = text(key).value_or(value); }
    void operator()(const std::string& key, rules::TilesLocked& value) const {
        value = rules::TilesLocked::parse(text(key).value_or("")).value_or(value);
    }

private:
    std::optional<std::int64_t> number(const std::string& key, Range range) const {
        const auto found = stored_.find(key);
        if (found == stored_.end() || !found->is_number())
            return std::nullopt;
        const double value = found->get<double>();
        // Read as a double, 3.0 passes as a whole number and 3.5 does not. The bounds are tested
        // before the cast, because converting a double too large for the integer type is
        // undefined.
        if (value != std::floor(value) || value < static_cast<double>(range.lowest))
            return std::nullopt;
        if (value > static_cast<double>(range.highest))
            return range.isCapped ? std::optional(range.highest) : std::nullopt;
        return static_cast<std::int64_t>(value);
    }

    std::optional<std::string> text(const std::string& key) const {
        const auto found = stored_.find(key);
        if (found == stored_.end() || !found->is_string())
            return std::nullopt;
        return found->get<std::string>();
    }

    // Refers to the caller's JSON, which must outlive the reader.
    const Json& stored_;
};

/// Stores numbers and texts only, and no number that the reader would take for damage: an earlier play scene
/// counts on past the last Dynamic level.
struct Writer {
    void operator()(const std::string& key, int value, Range range) const {
        // With a lowest of 1, a level of 0 is stored as 1. Unclamped, it would be refused on the
        // next read and replaced by the default.
        stored[key] = std::clamp<std::int64_t>(value, range.lowest, range.highest);
    }
    // Stored as a number because the reader takes a JSON boolean for the wrong type.
    void operator()(const std::string& key, bool value) const { stored[key] = value ? 1 : 0; }
    void operator()(const std::string& key, std::chrono::seconds value) const { stored[key] = value.count(); }
    void operator()(const std::string& key, Language value) const { stored[key] = static_cast<int>(value); }
    void operator()(const std::string& key, const std::string& value) const { stored[key] = value; }
    void operator()(const std::string& key, const rules::TilesLocked& value) const {
        stored[key] = value.text();
    }

    // Being a reference, it can be written through by the const operators, and the copy of the
    // writer that forEachPreference() receives still fills the caller's object.
    Json& stored;
};

/// Whether any mode has come past its first level or scored.
bool showsProgress(const Progress& progress) {
    for (int slot = 1; slot <= rules::modeSlots; ++slot) {
        if (progress.lastLevel.slot(slot) > 1 || progress.score.slot(slot) > 0 ||
            progress.bestScore.slot(slot) > 0 || progress.levelScore.slot(slot) > 0)
            return true;
    }
    return false;
}

// An unknown code counts as English. A known language is followed on the web only if it has bitmap
// glyphs, and elsewhere only outside the simulator.
Language startingLanguage(const BuildInfo& build, std::string_view languageCode) {
    const Language language = languageFromCode(languageCode).value_or(Language::english);
    const bool isFollowed = build.isWeb() ? hasBitmapGlyphs(language) : !build.isSimulator;
    return isFollowed ? language : Language::english;
}

} // namespace

AppPreferences defaultPreferences(const BuildInfo& build, std::string_view languageCode) {
    AppPreferences record;
    record.variables.indexLang = startingLanguage(build, languageCode);
    record.variables.dosMil48 = rules::writeGameData({});
    if (build.isStorelessBuild() && !build.isWeb())
        record.variables.tilesLocked = rules::TilesLocked::allOpen();
    return record;
}

std::optional<AppPreferences> readPreferences(std::string_view json, const AppPreferences& defaults) {
    // With exceptions turned off, broken text gives a discarded value, which is no object, so
    // damage ends in an empty result instead of a throw.
    const Json stored = Json::parse(json, nullptr, false);
    if (!stored.is_object())
        return std::nullopt;
    AppPreferences record = defaults;
    const Reader read(stored);
    // Looks for the keys of the largest set, whichever set the text was written with. Those left
    // out then keep their defaults.
    forEachPreference(record, PreferenceKeys::device, read);
    // A player with progress has played a first game, whatever has become of the mark that says so.
    bool primeraVez = defaults.variables.primeraVez && !showsProgress(record.progress);
    // Read a second time, since its default depends on progress that is known only after the walk.
    // With no sound mark and `lastLevel1` at 3 the result is false; a stored 0 or 1 still decides.
    read("primeraVez", primeraVez);
    record.variables.primeraVez = primeraVez;
    // Parsing and writing back brings the text into the form that CodeStats itself produces.
    record.variables.secretCodeStr = rules::CodeStats::parse(record.variables.secretCodeStr).text();
    return record;
}

bool holdsGemIndex(std::string_view json) {
    const Json stored = Json::parse(json, nullptr, false);
    if (!stored.is_object())
        return false;
    // 0 is outside the range, so it is still here afterwards only if no sound index was found.
    int gemIndex = 0;
    const Reader read(stored);
    read("gemIndex", gemIndex, gemIndexRange);
    return gemIndex != 0;
}

std::string writePreferences(const AppPreferences& record, PreferenceKeys keys) {
    Json stored = Json::object();
    forEachPreference(record, keys, Writer{stored});
    return stored.dump();
}

} // namespace quarvel
