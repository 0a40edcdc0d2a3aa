// Turns SIGINT, SIGTERM and SIGHUP into an orderly end of the game.
#pragma once

#include <thread>

namespace quarvel {

/// Keeps those signals from the calling thread and from all that it starts later, so it is called first.
void holdQuitSignals();
/// Lets those signals end the program at once again, as they do any other.
void releaseQuitSignals();

/// While it lives, a signal that was held or arrives becomes SDL's quit event, which wakes the main loop.
class QuitSignalListener {
public:
    QuitSignalListener();
    QuitSignalListener(const QuitSignalListener&) = delete;
    QuitSignalListener& operator=(const QuitSignalListener&) = delete;
    ~QuitSignalListener();

private:
    std::thread waiter_;
};

} // namespace quarvel
