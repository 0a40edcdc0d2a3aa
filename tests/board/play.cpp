/*
 * Turns a Scenario into the files a game would find at its start, and reads the running game back
 * from its stage and its records. cells() gives the centres, and the other readers match the
 * objects on the stage to a cell by place. Input goes through tapCell(), which looks the place up
 * anew each time because rows collapse and the board scrolls. The names of the stored records
 * depend on the build, so reading and writing share the helpers at the top.
 */
#include "board/play.h"

#include "engine/shapes.h"
#include "rules/saved_board.h"

#include <filesystem>

namespace quarvel::test {
namespace {

// For the key "board1" this gives "portal-board1" on the web and "board1.json" elsewhere.
std::string storedName(const BuildInfo& build, const std::string& key) {
    return build.isWeb() ? "portal-" + key : key + ".json";
}

std::string preferencesName(const BuildInfo& build) {
    return storedName(build, build.isWeb() ? "preferences" : "app");
}

std::string boardName(const BuildInfo& build, Mode mode) {
    return storedName(build, "board" + std::to_string(rules::modeNumber(mode)));
}

bool isDigitTile(const StageObject& object) {
    return object.image.find("textureNumeros") != std::string::npos;
}

/// Nothing for a picture that is no tile.
std::optional<char> symbolOf(const StageObject& object) {
    // Digit frames come in blocks of nine, so frame 1 and frame 10 both read as '1' and a hinted
    // tile keeps its digit. A digit at half alpha or less is a cleared one. Any one-letter picture
    // gives its name, also one that lies outside the board; shownBoard() drops those by their
    // place.
    const std::string name = std::filesystem::path(object.image).stem();
    if (isDigitTile(object))
        return object.alpha > 0.5f ? static_cast<char>('1' + (object.frame - 1) % 9) : '0';
    if (name == "hiddenNumber")
        return '?';
    if (name.starts_with("gem") || name == "diamond")
        return 'a';
    return name.size() == 1 ? std::optional(name[0]) : std::nullopt;
}

/// -1 for a place that is no cell's centre.
int cellAt(const std::vector<Vec2>& cells, Vec2 place) {
    // The small tolerance forgives rounding but leaves out a tile that is still on its way.
    const auto found =
        std::find_if(cells.begin(), cells.end(), [&](Vec2 cell) { return distance(cell, place) < 0.1f; });
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

int countLines(const Group& group) {
    int lines = 0;
    for (const auto& child : group.children()) {
        // Groups are searched to any depth. Only turned rectangles count, which leaves out upright
        // ones, and the total alpha leaves out lines hidden by a group around them.
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            lines += countLines(*inner);
        else if (dynamic_cast<const Rectangle*>(child.get()) && child->rotation() != 0 &&
                 child->totalAlpha() > 0)
            ++lines;
    }
    return lines;
}

} // namespace

GameSetup Play::setupFor(const Scenario& scenario) {
    GameSetup setup{
        .build = scenario.build, .window = scenario.window, .scene = "game", .mode = scenario.mode};
    // The scenario's own preferences are laid over this one, so a test can replace it by naming
    // the same key.
    Json preferences = {{"primeraVez", 0}};
    preferences.update(scenario.preferences);
    setup.files[preferencesName(scenario.build)] = preferences.dump();
    // The counts of adds and hints are part of the board's record; without a board they have no
    // effect.
    if (!scenario.board.empty()) {
        const Json record = {{"strLevel", scenario.board},
                             {"adds", scenario.adds},
                             {"hints", scenario.hints},
                             {"dateToPlay", rules::dateStamp({2026, 3, 5})}};
        setup.files[boardName(scenario.build, scenario.mode)] = record.dump();
    }
    return setup;
}

std::vector<Vec2> Play::cells() const {
    const Query cell = global(GlobalFrame::cell);
    std::vector<Vec2> centers;
    // The numbering is simply the order of the objects on the stage; nothing is sorted here.
    for (const StageObject& object : objects()) {
        if (cell.matches(object))
            centers.push_back(object.center());
    }
    return centers;
}

std::string Play::shownBoard() const {
    const std::vector<Vec2> centers = cells();
    // A cell stays '0' unless a tile rests on its centre, so a tile in flight reads as a cleared
    // cell until it lands.
    std::string shown(centers.size(), '0');
    for (const StageObject& object : objects()) {
        const std::optional<char> symbol = symbolOf(object);
        if (const int cell = symbol ? cellAt(centers, object.center()) : -1; cell >= 0)
            shown[static_cast<std::size_t>(cell)] = *symbol;
    }
    return shown;
}

std::vector<int> Play::hintedCells() const {
    const std::vector<Vec2> centers = cells();
    std::vector<int> hinted;
    for (const StageObject& object : objects()) {
        if (isDigitTile(object) && object.frame >= TileFrame::hinted(1))
            hinted.push_back(cellAt(centers, object.center()));
    }
    return hinted;
}

void Play::tapCell(int cell) {
    // at() throws for a cell that is not on the board, -1 included.
    const auto center = [&] { return cells().at(static_cast<std::size_t>(cell)); };
    const Vec2 place = center();
    if (!sees(global(GlobalFrame::cell).within(Rect::around(place, {1, 1})))) {
        const Vec2 middle = app().screen.center();
        // Scrolling by the distance to the middle brings the cell there, and the wait lets the
        // board come to rest. The centre is then read again, as the old one no longer holds. Only
        // in this case does a tap take time.
        wheel(middle, place.y - middle.y);
        wait(200ms);
    }
    tap(center());
}

void Play::tapPair(int first, int second) {
    tapCell(first);
    tapCell(second);
}

void Play::playPair(int first, int second) {
    tapPair(first, second);
    wait(settleTime);
}

void Play::chooseInSettings(int globalFrame) {
    press(global(GlobalFrame::gameSettings));
    press(global(globalFrame));
}

int Play::badgeOf(int itemFrame) const {
    // The bounds are grown by 1 for a badge that reaches the button's edge; of several, the last
    // one counts.
    const auto badges = findAll(frame(hintsSheet).within(find(item(itemFrame)).bounds.grown(1)));
    return badges.empty() ? 0 : badges.back().frame;
}

int Play::guideLines() const {
    return countLines(*app().scenes.current()) / 2; // each lies on its shade
}

Json Play::savedBoard() const {
    // Without a record this is an empty object, which callers can test with empty().
    return Json::parse(readFile(boardName(setup.build, setup.mode)).value_or("{}"));
}

std::string Play::savedCells() const {
    const std::string levelCode = savedBoard().value("strLevel", "");
    // Cuts at the first bar: "12b?05534|7|8" gives "12b?05534". A string without a bar is returned
    // whole.
    return levelCode.substr(0, levelCode.find('|'));
}

Json Play::savedPreferences() const {
    return Json::parse(readFile(preferencesName(setup.build)).value_or("{}"));
}

std::string shippedCells(const Play& play, int id) {
    // The id has to be that of a shipped level, since the result is used without a check.
    const std::string levelCode = *play.app().myModule.levels.levelCode(play.setup.mode, id);
    return levelCode.substr(0, levelCode.find('|'));
}

} // namespace quarvel::test
