#pragma once
// SheetSource over the localization layer's language source.
#include "core/SheetSource.h"
#include "platform/LanguageSource.h"

namespace tilefall {

class LanguageSourceSheet final : public SheetSource {
  public:
    explicit LanguageSourceSheet(platform::LanguageSource& source) : source_(source) {}
    void SetWebServiceUrl(const std::string& url) override { source_.SetGoogleWebServiceUrl(url); }

  private:
    platform::LanguageSource& source_;
};

}  // namespace tilefall
