#pragma once
// Loads the game's content (term tables) in one language with a fresh in-memory preferences
// store and the launch values of the process-wide level numbers.
#include <string>

namespace tilefall::test {

// Returns false when the content or the language could not be loaded.
bool LoadGameContent(const std::string& language = "English");

}  // namespace tilefall::test
