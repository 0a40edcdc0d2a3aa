/*
 * Serves the game's requests for console, language, time, files and sound from browser objects:
 * some are globals, the others were handed in by the page. Files can only be read, so writing,
 * renaming and saving return an error and change nothing. Names and lines are copied into
 * std::string before they cross to JavaScript.
 */
#include "hosts/web/page_services.h"

namespace quarvel {

using emscripten::val;

void PageSystem::print(std::string_view line) {
    val::global("console").call<void>("log", std::string(line));
}

std::string PageSystem::language() const {
    const val locale = val::global("navigator")["language"];
    const std::string tag = locale.isString() ? locale.call<std::string>("toLowerCase") : "";
    // "pt-br" gives "pt". Without a separator the whole tag is kept.
    return tag.substr(0, tag.find_first_of("-_"));
}

std::chrono::seconds PageCalendar::now() const {
    // Milliseconds since 1970 overflow a 32-bit int, so they are read as a double.
    const std::chrono::duration<double, std::milli> sinceEpoch(val::global("Date").call<double>("now"));
    return std::chrono::floor<std::chrono::seconds>(sinceEpoch);
}

rules::Date PageCalendar::today() const {
    const val date = val::global("Date").new_();
    // JavaScript counts months from 0, so January's 0 becomes 1. The date is in the user's time
    // zone.
    return {date.call<int>("getFullYear"), date.call<int>("getMonth") + 1, date.call<int>("getDate")};
}

bool PageFiles::exists(Folder folder, std::string_view name) const {
    return folder == Folder::resource && pack_.call<bool>("has", std::string(name));
}

rules::Result<std::string> PageFiles::read(Folder folder, std::string_view name) const {
    // Map.get gives undefined for a name it lacks, which would not convert to a string.
    if (!exists(folder, name))
        return rules::Error{std::string(name) + " is not among the site's files"};
    return pack_.call<std::string>("get", std::string(name));
}

std::optional<rules::Error> PageFiles::write(Folder /*folder*/, std::string_view name,
                                             std::string_view /*contents*/) {
    return rules::Error{"a page cannot write " + std::string(name)};
}

std::optional<rules::Error> PageFiles::rename(Folder /*folder*/, std::string_view name,
                                              std::string_view /*newName*/) {
    return rules::Error{"a page cannot rename " + std::string(name)};
}

std::optional<rules::Error> PageFiles::saveSet(std::vector<Record> records) {
    return rules::Error{"a page cannot write " +
                        (records.empty() ? std::string("records") : records[0].name)};
}

SoundHandle PageAudio::load(std::string_view file) {
    return static_cast<SoundHandle>(speaker_.call<int>("load", std::string(file)));
}

} // namespace quarvel
