#pragma once
// The language source whose spreadsheet web-service address the game keeps in line with the
// Gameplay group's googleSheetURL.
#include <string>

namespace tilefall {

class SheetSource {
  public:
    virtual ~SheetSource() = default;
    virtual void SetWebServiceUrl(const std::string& url) = 0;
};

}  // namespace tilefall
