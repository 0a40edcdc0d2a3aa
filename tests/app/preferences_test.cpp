/*
 * Passes the stored player record through readPreferences and writePreferences and compares the
 * JSON that comes out. A damaged or absent value has to fall back to its own default while its
 * neighbours stay as they were. The last test looks at the defaults themselves, which depend on
 * the build and the language code.
 */
#include "app/storage/app_preferences.h"
#include "platform/build_info.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quarvel {
namespace {

using Json = nlohmann::json;

// Together with "fr" this build gives language 3 and the tiles "t0022222", on which the fallbacks
// further down rely.
const BuildInfo googleBuild{.targetAppStore = AppStore::google};

/// Every value differs from its default.
const Json playedRecord = Json::parse(R"({
    "promo": "spring", "rate": "1.3.4", "indexLang": 9, "soundIndex": 0, "musicIndex": 0, "vibrationIndex": 0,
    "countAppOpen": 12, "secretCodeStr": "5,3,2", "gemIndex": 44, "numerosTile": 7, "swaps": 0, "bombs": 1,
    "tilesLocked": "t0001220", "primeraVez": 0, "lastNotificationOcurr": 4102444800, "dosMil48": "{\"score\":8}",
    "lastLevel1": 400, "lastLevel2": 257, "lastLevel3": 3, "lastLevel4": 4,
    "score1": 11, "score2": 12, "score3": 13, "score4": 14,
    "bestScore1": 21, "bestScore2": 22, "bestScore3": 23, "bestScore4": 24,
    "levelScore1": 5, "levelScore2": 6, "levelScore3": 7, "levelScore4": 8})");

Json readAndWrite(const Json& stored) {
    const auto record = readPreferences(stored.dump(), defaultPreferences(googleBuild, "fr"));
    return Json::parse(writePreferences(record.value(), PreferenceKeys::device));
}

TEST(Preferences, EveryKeyComesBackAsItWasStored) {
    // JSON objects compare by key and value, so the order in which keys are written does not
    // matter.
    EXPECT_EQ(readAndWrite(playedRecord), playedRecord);

    // A round trip would not notice two modes swapped in both reading and writing, so a few fields
    // are checked by name: "score2" belongs to dynamic and "bestScore3" to daily.
    const AppPreferences record = readPreferences(playedRecord.dump(), {}).value();
    EXPECT_EQ(record.variables.indexLang, Language::german);
    EXPECT_EQ(record.variables.bombs, 1);
    EXPECT_EQ(record.progress.score[rules::Mode::dynamic], 12);
    EXPECT_EQ(record.progress.bestScore[rules::Mode::daily], 23);
}

// Values are neither converted nor rounded: "9" is not 9, and 2.5 is no score. The limits are
// tested one step outside: playedRecord keeps gemIndex 44 and numerosTile 7, while 45 and 8 fall
// back to 1.
TEST(Preferences, ADamagedValueTakesItsDefaultAndCostsNoOther) {
    const struct {
        const char* key;
        Json stored;
        Json fallback;
    } cases[] = {
        {"indexLang", 99, 3},
        {"indexLang", "9", 3},
        {"numerosTile", 0, 1},
        {"numerosTile", 8, 1},
        {"gemIndex", 45, 1},
        {"tilesLocked", "t12", "t0022222"},
        {"tilesLocked", 7, "t0022222"},
        {"soundIndex", 2, 1},
        {"primeraVez", nullptr, 0}, // the record shows progress
        {"lastLevel1", 0, 1},
        {"lastLevel2", 0, 1},
        {"score1", 1e300, 0},
        {"score2", 2.5, 0},
        {"bombs", -1, 2},
        {"rate", Json::array(), "0"},
        {"secretCodeStr", "5,x", "0,0,0"},
        {"lastNotificationOcurr", -5, 0},
    };
    for (const auto& damage : cases) {
        Json stored = playedRecord;
        Json expected = playedRecord;
        stored[damage.key] = damage.stored;
        expected[damage.key] = damage.fallback;
        EXPECT_EQ(readAndWrite(stored), expected) << damage.key << " = " << damage.stored;

        // A key that is absent must end up the same as a damaged one.
        stored.erase(damage.key);
        EXPECT_EQ(readAndWrite(stored), expected) << "without " << damage.key;
    }
}

// A level that is too low falls back to 1, but one that is too high is pulled back to the last
// level, so the player's progress is not lost.
TEST(Preferences, ALevelBeyondTheEndOfDynamicIsKeptAsItsEnd) {
    AppPreferences record;
    record.progress.lastLevel[rules::Mode::dynamic] = lastDynamicLevel + 4;
    const auto stored = readPreferences(writePreferences(record, PreferenceKeys::device), {});
    EXPECT_EQ(stored.value().progress.lastLevel[rules::Mode::dynamic], lastDynamicLevel);
}

TEST(Preferences, ANewPlayersLanguageAndSkinsDependOnTheBuild) {
    const BuildInfo web{.platform = TargetPlatform::html5};
    // A code without a translation gives English, as "nl" does; the simulator gives English even
    // for "de". The web build knows "ru" but not "ko".
    const struct {
        BuildInfo build;
        const char* code;
        Language language;
        const char* tilesLocked;
    } cases[] = {
        {{}, "ja", Language::japanese, "t0000000"},
        {googleBuild, "nl", Language::english, "t0022222"},
        {{.isSimulator = true}, "de", Language::english, "t0022222"},
        {web, "ru", Language::russian, "t0022222"},
        {web, "ko", Language::english, "t0022222"},
    };
    for (const auto& start : cases) {
        const SceneVariables variables = defaultPreferences(start.build, start.code).variables;
        EXPECT_EQ(variables.indexLang, start.language) << start.code;
        EXPECT_EQ(variables.tilesLocked.text(), start.tilesLocked) << start.code;
    }
}

} // namespace
} // namespace quarvel
