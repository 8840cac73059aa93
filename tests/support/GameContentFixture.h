#pragma once
// Loads the game's content (term tables) in one language with a fresh in-memory preferences
// store.
#include <string>

namespace tilefall::test {

// Returns false when the content or the language could not be loaded.
bool LoadGameContent(const std::string& language = "English");

}  // namespace tilefall::test
