/*
 * Substitutes English when the record holds no default language, returning a copy.
 */
#include "core/config/HelpButton_RemoteConfigData.h"

namespace tilefall {

std::string HelpButton_RemoteConfigData::defaultLanguage() const {
    return data().defaultLanguage.empty() ? "English" : data().defaultLanguage;
}

}  // namespace tilefall
