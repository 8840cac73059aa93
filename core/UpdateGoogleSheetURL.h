#pragma once
// Keeps the language source's spreadsheet address equal to the Gameplay group's googleSheetURL:
// set when it starts and again after every configuration update.
#include "core/SheetSource.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Component.h"

namespace tilefall {

class UpdateGoogleSheetURL : public engine::Component {
  public:
    Gameplay_RemoteConfigData* gameplay_Remote = nullptr;
    SheetSource* sheetSource = nullptr;

    void Start() override;
    void OnDestroy() override;

  private:
    void OnFetch(const Gameplay_Remote& data);
    bool subscribed_ = false;
};

}  // namespace tilefall
