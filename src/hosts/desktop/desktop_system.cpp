/*
 * Answers the game's requests to its surroundings with the C library and SDL: text goes to the
 * console, the language comes from the environment, the date and time from the system's clock. A
 * request to exit is only queued as an SDL event, so the game goes on until the main loop handles
 * it.
 */
#include "hosts/desktop/desktop_system.h"

#include "hosts/desktop/window.h"
#include "hosts/native/program.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

namespace quarvel {

void DesktopSystem::print(std::string_view line) {
    printToConsole(line);
}

// In the order of precedence that translated programs follow on Linux. LANGUAGE may list several.
std::string DesktopSystem::language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locales = value;
        // Of "sv:de" only "sv" counts. Without a colon find() gives npos, and substr() keeps the
        // whole value.
        const std::string language = languageOf(locales.substr(0, locales.find(':')));
        return language == "c" || language == "posix" ? "" : language;
    }
    return "";
}

void DesktopSystem::requestExit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

void DesktopSystem::enterFullScreen() {
    if (!keepsWindow_)
        window_.enterFullScreen();
}

std::chrono::seconds LocalCalendar::now() const {
    return std::chrono::seconds(std::time(nullptr));
}

rules::Date LocalCalendar::today() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are March 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace quarvel
