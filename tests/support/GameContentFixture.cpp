/*
 * Replaces the current preferences before loading the language, so that values stored by an
 * earlier test are not carried over.
 */
#include "tests/support/GameContentFixture.h"

#include <memory>

#include "app/GameContent.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"

namespace tilefall::test {

bool LoadGameContent(const std::string& language) {
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    return GameContent::LoadLocalization(language);
}

}  // namespace tilefall::test
