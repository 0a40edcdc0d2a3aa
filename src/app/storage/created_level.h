// Storing a level that a developer has made and then solved.
#pragma once

namespace quarvel {

class Application;

/// Offers to add `myModule.levelCreated` to the shipped database. Whatever the answer, the application ends.
void winCreatedLevel(Application& app);

} // namespace quarvel
