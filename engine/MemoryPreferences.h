#pragma once
// A preferences store that lives only in memory (tests, tools).
#include "engine/Preferences.h"

namespace engine {

class MemoryPreferences final : public Preferences {
  protected:
    void Store(const std::string&, const PrefValue&) override {}
    void Remove(const std::string&) override {}
    void RemoveAll() override {}
};

}  // namespace engine
