/*
 * Runs a game through a headless driver that is replaced at each start, while the setup and the
 * data folder stay. The constructor lays out the first files, and start() then turns the setup
 * into options, opens the resources, builds the driver and waits through the loading scene.
 * Waiting, dragging and pressing pass time through the driver, and queries look at the stage
 * afresh on each call. A query that finds nothing or a wait that runs out is reported as a test
 * failure and the test goes on, but a game that cannot start throws.
 */
#include "support/test_game.h"

#include "hosts/scenes/scene_tables.h"

#include <stdexcept>

namespace quarvel::test {
namespace {

constexpr Duration framePeriod = Duration(1s) / config::framesPerSecond;

Options optionsFor(const GameSetup& setup, const std::filesystem::path& data) {
    return {.build = setup.build,
            .window = setup.window,
            .data = data,
            .assets = setup.assets,
            .launch = {.developer = setup.developer,
                       .firstScene = setup.scene,
                       .mode = setup.mode,
                       .exportedTable = setup.exportedTable,
                       .notification = setup.notification,
                       .seed = setup.seed,
                       .settings = setup.settings},
            .videos = setup.videos,
            .date = setup.date,
            .locale = setup.locale};
}

RunResources openResources(const Options& options, const std::vector<SceneEntry>& extraScenes) {
    auto scenes = allScenes();
    scenes.insert(scenes.end(), extraScenes.begin(), extraScenes.end());
    auto resources = RunResources::open(options, std::move(scenes));
    // Without resources there is no driver to play on, so this throws instead of only failing the
    // test.
    if (!resources)
        throw std::runtime_error("The game cannot start: " + resources.error());
    return std::move(*resources);
}

} // namespace

TestGame::TestGame(GameSetup gameSetup) : setup(std::move(gameSetup)) {
    if (data_.path().empty())
        throw std::runtime_error("There is no temporary folder to save in.");
    // Written here and not in start(), so a restart finds what the game itself saved.
    // replaceFile() gives an error or nothing, hence the expected false.
    for (const auto& [name, contents] : setup.files)
        EXPECT_FALSE(replaceFile(data_.path() / name, contents)) << name;
    start();
}

void TestGame::start() {
    // The time must be taken from the old driver before it is destroyed; only the first start uses
    // the setup's date.
    const auto clock = driver_ ? driver_->calendar().now() : parseDateTime(setup.date).value();
    // The old run ends before the new one is built, so two never work on the same data folder.
    driver_.reset();
    console_.clear();

    const Options options = optionsFor(setup, data_.path());
    const auto console = [this](std::string_view line) { console_.emplace_back(line); };
    driver_ =
        std::make_unique<Driver>(options, openResources(options, setup.extraScenes), console, setup.captures);
    driver_->calendar().set(clock);
    if (setup.prepare)
        setup.prepare(standIns());
    driver_->start();

    const auto hasLoaded = [this] {
        return scene() != sceneName::loadingScene && !app().scenes.isChanging();
    };
    if (setup.waitsForLoading && !waitUntil(hasLoaded))
        ADD_FAILURE() << "The game never left its loading scene.";
}

void TestGame::restart() {
    exit();
    start();
}

bool TestGame::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tried before any time passes, so one that already holds costs nothing, and
    // a limit of zero still tries it once.
    for (Duration waited{}; !condition(); waited += framePeriod) {
        if (waited >= limit)
            return false;
        wait(framePeriod);
    }
    return true;
}

void TestGame::waitFor(const Query& query, Duration limit) {
    EXPECT_TRUE(waitUntil([&] { return sees(query); }, limit)) << "No " << query.description << " came.";
}

void TestGame::waitForScene(std::string_view name, Duration limit) {
    EXPECT_TRUE(waitUntil([&] { return scene() == name && !app().scenes.isChanging(); }, limit))
        << "The scene is " << scene() << ", not " << name << ".";
}

void TestGame::setDate(const std::string& date) {
    driver_->calendar().set(parseDateTime(date).value());
}

void TestGame::tap(const Query& query) {
    // When nothing is found, find() has reported the failure and returns an object whose `object`
    // is null, so no tap follows.
    if (const StageObject target = find(query); target.object)
        tap(target.center());
}

void TestGame::press(const Query& query) {
    tap(query);
    wait(1s);
}

void TestGame::drag(Vec2 from, Vec2 to, Duration duration) {
    // Even a drag shorter than half a frame, which rounds to 0, makes one move.
    const int frames = std::max(static_cast<int>(std::lround(duration / framePeriod)), 1);
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Waiting comes before moving, so the last move reaches `to` just as the duration ends and
        // the finger lifts with no pause.
        wait(duration / frames);
        move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    up(to);
}

void TestGame::answer(std::string_view alertButton) {
    EXPECT_TRUE(driver_->answer(alertButton)) << "No alert has a button \"" << alertButton << "\".";
}

std::vector<StageObject> TestGame::findAll(const Query& query) const {
    auto found = objects();
    std::erase_if(found,
                  [&](const StageObject& object) { return object.isClipped || !query.matches(object); });
    return found;
}

StageObject TestGame::find(const Query& query) const {
    const auto found = findAll(query);
    // The objects come from back to front, so the last one is the frontmost.
    if (!found.empty())
        return found.back();
    ADD_FAILURE() << "No " << query.description << " is in sight. The scene is " << scene() << ", and says "
                  << testing::PrintToString(texts());
    return {};
}

std::vector<std::string> TestGame::texts() const {
    constexpr float shadowReach = 8;
    std::vector<std::string> words;
    Vec2 lastPlace;
    for (const StageObject& object : findAll(textContaining(""))) {
        // Equal words following each other count as one text when their centres lie at most 8
        // apart. Offsets of 2 and 3 give a distance of about 3.6 and merge; the same words 40
        // further down are listed again.
        if (words.empty() || words.back() != object.text ||
            distance(lastPlace, object.center()) > shadowReach)
            words.push_back(*object.text);
        lastPlace = object.center();
    }
    return words;
}

std::vector<std::string> TestGame::sounds() {
    auto played = driver_->audio().takePlayed();
    for (std::string& file : played)
        file = std::filesystem::path(file).stem();
    return played;
}

void TestGame::shot(const std::filesystem::path& file) {
    if (const auto error = driver_->shot(file))
        ADD_FAILURE() << error->message;
}

std::optional<std::string> TestGame::readFile(std::string_view name, Folder folder) const {
    // A failed read of whatever kind comes back as nothing, without failing the test.
    const auto contents = driver_->files().read(folder, name);
    return contents ? std::optional(*contents) : std::nullopt;
}

void TestGame::writeFile(std::string_view name, std::string_view contents, Folder folder) {
    if (const auto error = driver_->files().write(folder, name, contents))
        ADD_FAILURE() << error->message;
}

} // namespace quarvel::test
