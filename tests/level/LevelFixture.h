#pragma once
// A level scene without the board: an in-memory store, term tables given as CSV text, level
// numbers whose counters the test sets directly, and a board generator.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/RandomXor32.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "level/LevelNumbers.h"
#include "platform/LocalizationManager.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {

inline const char* kUITable =
    "Term,English,Persian,Turkish,Arabic\n"
    "Language,English,empty,Turkish,Arabic\n"
    "RTL,no,yes,no,yes\n";

class LevelFixture : public testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    void SetUp() override {
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::Preferences::SetCurrent(prefs);
        loc = std::make_shared<platform::LocalizationManager>();
        platform::LocalizationManager::SetCurrent(loc);
        Table("UISheet", kUITable);
        numbers.normalLevelCounter = [this] { return levelNumLast; };
        numbers.dailyCounter = [this](LevelType) { return dailyCounter; };
    }
    void TearDown() override {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        platform::LocalizationManager::SetCurrent(nullptr);
    }
    void Table(const std::string& category, const std::string& csv) {
        ASSERT_TRUE(loc->Source().LoadText(csv, category, category));
    }
    // One normal level in English (and Persian when given).
    void NormalLevel(int n, const std::string& words, const std::string& subject = "Subject") {
        Table("LevelsSheet", "Term,English\nLevel" + std::to_string(n) + ",\"" + words + "\"\n");
        Table("SubjectsSheet", "Term,English\nSubject" + std::to_string(n) + ",\"" + subject + "\"\n");
    }
    void Language(const std::string& name) { ASSERT_TRUE(loc->SetCurrentLanguage(name)); }
    engine::Preferences& Prefs() { return *prefs; }

    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::shared_ptr<platform::LocalizationManager> loc;
    int levelNumLast = 1;
    int dailyCounter = 0;
    LevelNumbers numbers;
    RandomXor32 generator;
};

}  // namespace tilefall::test
