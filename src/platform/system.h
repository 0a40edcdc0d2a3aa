// The process the game runs in: its console, its window and its life cycle.
#pragma once

#include <string>
#include <string_view>

namespace quarvel {

enum class SystemEvent { applicationStart, applicationSuspend, applicationResume, applicationExit };

class System {
public:
    virtual ~System() = default;

    /// Writes one line to the console.
    virtual void print(std::string_view line) = 0;

    /// The device's language as a lower-case code without a region, such as "de"; empty when unknown.
    virtual std::string language() const = 0;

    /// Asks the host to end the run. It answers with applicationExit after the current event.
    virtual void requestExit() = 0;

    virtual void enterFullScreen() = 0;
};

} // namespace quarvel
