/*
 * Turns the command line into an Options, a text to print or a one-line error. Each option writes
 * straight into one Options object as the parser meets it, so what is not given keeps its default.
 * Values with a form of their own first pass a parse function that returns nothing for bad input,
 * which addParsed() turns into an exception and parseOptions() into the error. The driver gets the
 * game's options and its own on top.
 */
#include "hosts/native/options.h"

#include "platform/portal.h"
#include "rules/date.h"
#include "rules/text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace quarvel {
namespace {

// Takes exactly two whole numbers around an "x", each from 100 to 8192: "540x960" passes, while
// "99x960", "540" and "540x960x2" give nothing.
std::optional<PixelSize> parseWindow(const std::string& text) {
    const auto isUsable = [](std::optional<int> side) { return side && *side >= 100 && *side <= 8192; };
    const auto sides = rules::split(text, "x");
    if (sides.size() != 2 || !isUsable(rules::parseInt(sides[0])) || !isUsable(rules::parseInt(sides[1])))
        return std::nullopt;
    return PixelSize{*rules::parseInt(sides[0]), *rules::parseInt(sides[1])};
}

std::optional<DeveloperSetting> parseDeveloper(const std::string& text) {
    if (text != "1" && text != "2")
        return std::nullopt;
    return text == "1" ? DeveloperSetting::levelCreator : DeveloperSetting::levelEditor;
}

std::optional<std::string> parsePortal(const std::string& text) {
    const bool isKnown = std::find(tableSiteAPI.begin(), tableSiteAPI.end(), text) != tableSiteAPI.end();
    return isKnown ? std::optional(text) : std::nullopt;
}

// Serves --mode and --table alike. Text that is no number parses to nothing, which equals no
// mode's number, so it falls through to the end.
std::optional<rules::Mode> parseMode(const std::string& text) {
    for (const rules::Mode mode : rules::allModes) {
        if (rules::parseInt(text) == rules::modeNumber(mode))
            return mode;
    }
    return std::nullopt;
}

/// Adds an option whose value must get past `parse`; `form` tells the user what does.
template <typename Target, typename Parse>
void addParsed(CLI::App& parser, const std::string& name, const std::string& form, Target& target,
               Parse parse, const std::string& description) {
    // The parser calls this only after addParsed() has returned, so the name, the form and the
    // parse function are copied. The target is held by reference, since the value must land in the
    // caller's Options, which therefore has to stay in place until parsing is over.
    const auto store = [=, &target](const std::string& text) {
        const auto value = parse(text);
        // A ValidationError is a ParseError, so parseOptions() catches it. For --window 50x50 it
        // reads "'50x50' is not a usable WxH" after the option's name.
        if (!value)
            throw CLI::ValidationError(name, "'" + text + "' is not a usable " + form);
        target = *value;
    };
    parser.add_option_function<std::string>(name, store, description)->type_name(form);
}

void addGameOptions(CLI::App& parser, Options& options) {
    BuildInfo& build = options.build;
    addParsed(parser, "--platform", "android|ios|win32|html5", build.platform, parsePlatform,
              "Follow the rules of this platform's build (android)");
    addParsed(parser, "--store", "none|google|apple|amazon", build.targetAppStore, parseAppStore,
              "Follow the rules of this store's build (none)");
    addParsed(parser, "--portal", "portal key", build.website, parsePortal,
              "With html5: the portal that hosts the game, such as poki (none)");
    parser.add_flag("--simulator", build.isSimulator, "Behave as in the simulator");
    // Without the option the target stays empty, which leaves the size to the host; the sizes in
    // the help text are not set here.
    addParsed(parser, "--window", "WxH", options.window, parseWindow,
              "The window's size, from 100 to 8192 each way (540x960; win32: the screen)");
    parser.add_option("--data", options.data, "Where progress is saved (~/.local/share/quarvel)")
        ->type_name("DIR");
    parser.add_option("--assets", options.assets, "The resource folder, which holds assets/")
        ->type_name("DIR");
    addParsed(parser, "--developer", "1|2", options.launch.developer, parseDeveloper,
              "Start the level creator (1) or the level editor (2)");
    parser.add_option("--scene", options.launch.firstScene, "Open this scene in place of the menu")
        ->type_name("NAME");
    addParsed(parser, "--mode", "1|2|3", options.launch.mode, parseMode,
              "With --scene: Classic, Dynamic or Daily (1)");
    addParsed(parser, "--table", "1|2|3", options.launch.exportedTable, parseMode,
              "With --scene deSQLaJSON: the level table to export (2)");
    // Runs only when the flag is given, so otherwise the launch carries no notification.
    parser.add_flag_callback(
        "--from-reminder", [&options] { options.launch.notification = NotificationEvent{}; },
        "Start as if opened through the daily reminder");
    addParsed(parser, "--video", "rewarded|failed|closed", options.videos, parseVideoEnding,
              "How the test videos of store and portal builds end (rewarded)");
    parser
        .add_option("--mail-to", options.launch.settings.developerMailAddress,
                    "Where the level editors mail their database")
        ->type_name("ADDRESS");
}

// Must run after addGameOptions(), because get_option() below throws when --data has not been
// added yet.
void addDriverOptions(CLI::App& parser, Options& options) {
    // Only checks the date and hands the text back, since Options::date keeps it as text for a
    // later parseDateTime().
    const auto checkedDate = [](const std::string& text) {
        return parseDateTime(text) ? std::optional(text) : std::nullopt;
    };
    // Nothing has been parsed at this point, so options.date is still the default that the help
    // should show.
    addParsed(parser, "--date", "YYYY-MM-DDTHH:MM:SS", options.date, checkedDate,
              "The local time at the start (" + options.date + ")");
    parser.add_option("--seed", options.launch.seed, "The seed of all chance (the date in seconds)")
        ->type_name("N");
    parser.add_option("--locale", options.locale, "The device's language (en)")->type_name("CODE");
    parser.get_option("--data")->description("Where progress is saved (a new folder, removed at the end)");
    parser.footer("Reads one command a line and answers each with one line of JSON:\n"
                  "  wait MS, down X Y, move X Y, up X Y, tap X Y, wheel X Y DISTANCE, key NAME,\n"
                  "  answer LABEL, suspend, resume, restart, kill, date YYYY-MM-DDTHH:MM:SS,\n"
                  "  video rewarded|failed|closed, notify STATE, stage, shot FILE, exit");
}

} // namespace

std::variant<Options, Information, rules::Error> parseOptions(Program program,
                                                              std::vector<std::string> arguments) {
    const bool isDriver = program == Program::driver;
    CLI::App parser(isDriver ? "Quarvel without a window, on a virtual clock."
                             : "Quarvel, a number-pairs puzzle.",
                    isDriver ? "quarvel-drive" : "quarvel");
    parser.set_version_flag("--version", std::string(config::appName) + " " + std::string(config::version));
    parser.get_formatter()->column_width(38);
    Options options;
    addGameOptions(parser, options);
    if (isDriver)
        addDriverOptions(parser, options);

    try {
        // CLI11 takes a vector of arguments last one first: "--seed 7" has to arrive as "7",
        // "--seed".
        std::reverse(arguments.begin(), arguments.end());
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // Help and version requests are ParseErrors too, so their handlers must stand before the
        // general one, or both would be reported as bad usage. The help exception does not carry
        // the help text, so the parser is asked for it.
        return Information{parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return Information{std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError& error) {
        return rules::Error{std::string(error.what()) + " (see --help)"};
    }
    return options;
}

std::optional<std::chrono::seconds> parseDateTime(const std::string& text) {
    using namespace std::chrono;
    rules::Date date;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    // Filled only when something follows the seconds, which makes seven fields of
    // "2026-03-05T12:00:00Z" and so refuses it.
    char surplus = 0;
    // The widths are upper limits, so "2026-3-5T1:2:3" is read as well. A mismatch ends the scan
    // early, with fewer than six fields.
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2u:%2u:%2u%c", &date.year, &date.month,
                                   &date.day, &hour, &minute, &second, &surplus);
    // A minus sign before a time field wraps to a huge unsigned number, which the upper limits
    // refuse too. Second 60 is refused, so there are no leap seconds.
    if (fields != 6 || !date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Counts whole days since 1970-01-01: 2026-03-05 is day 20517, and with twelve hours added the
    // result is 1772712000 seconds.
    const sys_days midnight = year(date.year) / date.month / date.day;
    return midnight.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
}

std::string languageOf(std::string_view locale) {
    // Without a separator the search gives npos and the whole text is taken, so "de" stays "de"
    // and an empty locale stays empty.
    std::string language(locale.substr(0, locale.find_first_of("_-.@")));
    // The cast to unsigned char matters where char is signed: tolower() is undefined for negative
    // values other than EOF.
    for (char& letter : language)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return language;
}

} // namespace quarvel
