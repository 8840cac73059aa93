/*
 * Stores a set flag as the integer 1 and reads it back as a boolean; nothing here clears one.
 */
#include "play/TutorialFlags.h"

#include "engine/Preferences.h"

namespace tilefall {

bool TutorialFlags::IsSet(const std::string& key) {
    return engine::Preferences::Current().GetBool(key);
}

void TutorialFlags::Set(const std::string& key) {
    engine::Preferences::Current().SetInt(key, 1);
}

}  // namespace tilefall
