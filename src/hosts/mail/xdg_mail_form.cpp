#include "hosts/mail/xdg_mail_form.h"

#include <cerrno>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel {
namespace {

/// No shell is involved, so each word arrives as it is.
std::optional<pid_t> spawn(std::vector<std::string> command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    // The game blocks the signals that end it, which its children must not inherit.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int error = posix_spawnp(&child, words.front(), nullptr, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool endsWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool XdgMailForm::open(const Mail& mail) {
    std::vector<std::string> command{program_,     "--utf8",   "--subject",
                                     mail.subject, "--attach", mail.attachmentPath};
    if (!mail.recipient.empty())
        command.push_back(mail.recipient);
    const auto child = spawn(std::move(command));
    if (!child)
        return false;

    // xdg-email may run for as long as the mail program does, which can be longer than the game.
    std::thread([child = *child, console = console_, notice = noMailProgramNotice(mail)] {
        if (!endsWell(child))
            console(notice);
    }).detach();
    return true;
}

} // namespace quarvel
