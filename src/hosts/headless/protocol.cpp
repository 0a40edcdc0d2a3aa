/*
 * Runs one line of text as a command on the driver and answers with one line of JSON: an empty
 * object, an object with an "error", or the description of the stage. run() splits off the name,
 * finds it in `commands`, checks that an argument is there exactly when one is expected, and calls
 * the handler. Handlers that parse their argument do so in full before they touch the driver, so a
 * line refused for its form changes nothing. The ordered JSON type keeps the keys in the order in
 * which they are written here.
 */
#include "hosts/headless/protocol.h"

#include "app/application.h"
#include "hosts/headless/driver.h"
#include "hosts/headless/stage_objects.h"
#include "rules/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quarvel {
namespace {

using Json = nlohmann::ordered_json;

// An explicit object, since a default Json would be written as null.
Json done() {
    return Json::object();
}

Json failure(const std::string& message) {
    return {{"error", message}};
}

/// The first word, and all the rest.
std::pair<std::string, std::string> splitOffWord(std::string_view text) {
    text = rules::trimmed(text);
    // With no blank left, the end is the text's size and the rest comes out empty. "tap 10 20"
    // gives "tap" and "10 20".
    const auto end = std::min(text.find_first_of(" \t"), text.size());
    return {std::string(text.substr(0, end)), std::string(rules::trimmed(text.substr(end)))};
}

std::optional<double> parseNumber(const std::string& text) {
    constexpr double largest = 1e10;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole text must be a number, so "12px" is refused. strtod also reads "nan" and "inf":
    // the comparison is false for NaN, hence its negated form, and the limit stops infinity. The
    // limit also keeps a wait within 64-bit microseconds.
    if (text.empty() || *end != '\0' || !(std::abs(number) <= largest))
        return std::nullopt;
    return number;
}

/// Without the digits that only a float's imprecision puts there.
double tidy(float value) {
    // Four decimals are kept: 0.1f widens to 0.10000000149 and comes out as 0.1.
    constexpr double steps = 10000;
    return std::round(static_cast<double>(value) * steps) / steps;
}

Json describe(const StageObject& object) {
    Json json = object.text ? Json{{"text", *object.text}} : Json{{"image", object.image}};
    if (object.frame != 0)
        json["frame"] = object.frame;
    json["x"] = tidy(object.center().x);
    json["y"] = tidy(object.center().y);
    json["width"] = tidy(object.bounds.width());
    json["height"] = tidy(object.bounds.height());
    // A faint object whose alpha rounds to 0 is given as 0.0001, so that it is not taken for an
    // invisible one.
    json["alpha"] = std::max(tidy(object.alpha), 0.0001);
    json["clipped"] = object.isClipped;
    return json;
}

Json describe(const Alert* alert) {
    // Without an alert the key stays in the answer, with null as its value.
    if (!alert)
        return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

// Reading the stage also uses up its records: the portal's calls are swapped for an empty list, so
// a second "stage" lists only what came after the first.
Json stage(Driver& driver, const std::string& /*argument*/) {
    NativeGame& game = driver.game();
    Json objects = Json::array();
    for (const StageObject& object : stageObjects(game.stage(), game.dialogs().view()))
        objects.push_back(describe(object));
    return {{"scene", game.app().scenes.currentName()},
            {"alert", describe(game.dialogs().current())},
            {"sounds", driver.audio().takePlayed()},
            {"portal", std::exchange(game.standIns().portal.calls, {})},
            {"objects", std::move(objects)}};
}

Json wait(Driver& driver, const std::string& argument) {
    const auto milliseconds = parseNumber(argument);
    if (!milliseconds || *milliseconds < 0)
        return failure("'" + argument + "' is no number of milliseconds");
    driver.wait(Duration(*milliseconds));
    return done();
}

// One handler serves four commands, which differ in their phases; "tap" sends began and ended,
// each with a step of its own.
template <TouchPhase... phases>
Json touch(Driver& driver, const std::string& argument) {
    // `second` holds all that follows the first word, so a surplus one is refused: "10 20 30"
    // leaves "20 30", which is no number.
    const auto [first, second] = splitOffWord(argument);
    const auto x = parseNumber(first);
    const auto y = parseNumber(second);
    if (!x || !y)
        return failure("'" + argument + "' is no pair of coordinates");
    for (const TouchPhase phase : {phases...})
        driver.touch(phase, {static_cast<float>(*x), static_cast<float>(*y)});
    return done();
}

Json wheel(Driver& driver, const std::string& argument) {
    const auto [first, rest] = splitOffWord(argument);
    const auto [second, third] = splitOffWord(rest);
    const auto x = parseNumber(first);
    const auto y = parseNumber(second);
    const auto distance = parseNumber(third);
    if (!x || !y || !distance)
        return failure("'" + argument + "' is no pair of coordinates and a distance");
    driver.wheel({static_cast<float>(*x), static_cast<float>(*y)}, static_cast<float>(*distance));
    return done();
}

Json key(Driver& driver, const std::string& name) {
    if (!isKeyName(name))
        return failure("'" + name + "' is no key's name");
    driver.key(name);
    return done();
}

// The label is the whole rest of the line, so it may contain spaces.
Json answer(Driver& driver, const std::string& label) {
    return driver.answer(label) ? done() : failure("no alert has a button '" + label + "'");
}

Json notify(Driver& driver, const std::string& state) {
    using State = NotificationEvent::State;
    if (state != "inactive" && state != "active")
        return failure("'" + state + "' is neither inactive nor active");
    driver.notify({state == "active" ? State::active : State::inactive});
    return done();
}

Json shot(Driver& driver, const std::string& file) {
    const auto error = driver.shot(file);
    return error ? failure(error->message) : done();
}

// Calls the event on the game itself, and no step of the driver follows it.
template <void (HostedGame::*event)()>
Json lifeCycle(Driver& driver, const std::string& /*argument*/) {
    (driver.game().*event)();
    return done();
}

Json restart(Driver& driver, const std::string& /*argument*/) {
    // The old game is told to exit before it is replaced. "kill" leaves this out, so whatever the
    // game had not saved by then is lost.
    driver.game().exit();
    driver.startAgain();
    return done();
}

Json kill(Driver& driver, const std::string& /*argument*/) {
    driver.startAgain();
    return done();
}

Json date(Driver& driver, const std::string& argument) {
    const auto time = parseDateTime(argument);
    if (!time)
        return failure("'" + argument + "' is no date and time");
    // Only the calendar changes; the game is not stepped until a later command does so.
    driver.calendar().set(*time);
    return done();
}

Json video(Driver& driver, const std::string& outcome) {
    const std::optional<AdsStandIn::Video> ending = parseVideoEnding(outcome);
    if (!ending)
        return failure("'" + outcome + "' is not how a video can end");
    driver.game().standIns().endVideos(*ending);
    return done();
}

struct Command {
    std::string_view name;
    /// What follows the name; empty when nothing does.
    std::string_view argument;
    // A plain function pointer, which the instances of the touch and lifeCycle templates fit as
    // well.
    Json (*run)(Driver&, const std::string& argument);
};

// Each argument begins with a space because the usage message joins it straight to the name:
// "usage: wait MS".
constexpr Command commands[] = {
    {"wait", " MS", wait},
    {"down", " X Y", touch<TouchPhase::began>},
    {"move", " X Y", touch<TouchPhase::moved>},
    {"up", " X Y", touch<TouchPhase::ended>},
    {"tap", " X Y", touch<TouchPhase::began, TouchPhase::ended>},
    {"wheel", " X Y DISTANCE", wheel},
    {"key", " NAME", key},
    {"answer", " LABEL", answer},
    {"notify", " STATE", notify},
    {"suspend", "", lifeCycle<&HostedGame::suspend>},
    {"resume", "", lifeCycle<&HostedGame::resume>},
    {"exit", "", lifeCycle<&HostedGame::exit>},
    {"restart", "", restart},
    {"kill", "", kill},
    {"date", " YYYY-MM-DDTHH:MM:SS", date},
    {"video", " rewarded|failed|closed", video},
    {"shot", " FILE", shot},
    {"stage", "", stage},
};

Json run(Driver& driver, std::string_view line) {
    const auto [name, argument] = splitOffWord(line);
    for (const Command& command : commands) {
        if (command.name != name)
            continue;
        // Refuses both a missing argument, as in "wait" alone, and a needless one, as in "kill
        // now".
        if (command.argument.empty() != argument.empty())
            return failure("usage: " + name + std::string(command.argument));
        return command.run(driver, argument);
    }
    return failure("unknown command '" + name + "'");
}

} // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    constexpr int oneLine = -1;
    // An indent of -1 writes no line breaks, so a reader can take one line for each answer.
    // Messages repeat the input, which may be broken UTF-8; `replace` puts a substitute character
    // there where the default would throw.
    return run(driver, line).dump(oneLine, ' ', false, Json::error_handler_t::replace);
}

} // namespace quarvel
