// Storing a level that a developer has made and then solved.
#pragma once

#include "platform/dialogs.h"
#include "rules/mode.h"

#include <string>

namespace quarvel {

class Application;

struct LevelOffer {
    /// Its button "YES" stores the level.
    Alert question;
    rules::Mode table = rules::Mode::dynamic;
    /// What the developer is told when that fails.
    std::string failure;
};

/// Offers to add `myModule.levelCreated` to the shipped database. Whatever the answer, the application ends.
void offerCreatedLevel(Application& app, const LevelOffer& offer);

/// The offer for the table that the level belongs in: Daily if it has a gem, else Dynamic.
void winCreatedLevel(Application& app);

} // namespace quarvel
