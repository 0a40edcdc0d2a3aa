/*
 * Keeps three signals blocked and lets one thread collect them with sigwait(), so that a signal
 * reaches the game as an ordinary event and not as an interruption at some arbitrary point.
 */
#include "hosts/desktop/quit_signals.h"

#include <SDL.h>

#include <csignal>

namespace quarvel {
namespace {

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    return signals;
}

void awaitSignal() {
    const sigset_t signals = quitSignals();
    int received = 0;
    sigwait(&signals, &received);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

} // namespace

void holdQuitSignals() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A console whose reader has gone must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
}

void releaseQuitSignals() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

QuitSignalListener::QuitSignalListener() : waiter_(awaitSignal) {}

QuitSignalListener::~QuitSignalListener() {
    // Ends a sigwait() that is still pending, or join() would wait forever. The signal is blocked
    // in that thread, so it does not kill the program.
    pthread_kill(waiter_.native_handle(), SIGHUP);
    waiter_.join();
}

} // namespace quarvel
