#pragma once
// Opens the store's rating page of this build (the RateUs group's link) with the system's link
// opener; a link that is no http(s) address is refused with a warning line.
#include "engine/Component.h"

namespace tilefall {

class RateUs_RemoteConfigData;

class RateUs_Store : public engine::Component {
  public:
    const RateUs_RemoteConfigData* rateUs_data = nullptr;

    void RateInStore();
};

}  // namespace tilefall
