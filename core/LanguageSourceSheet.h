#pragma once
// SheetSource over the language source of the current localization. A launch loads the tables into
// a fresh localization, so the source is looked up at each call rather than kept.
#include "core/SheetSource.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

class LanguageSourceSheet final : public SheetSource {
  public:
    void SetWebServiceUrl(const std::string& url) override {
        platform::LocalizationManager::Current().Source().SetGoogleWebServiceUrl(url);
    }
};

}  // namespace tilefall
