#pragma once
// The one-time tutorial flags: booleans in the preferences store (1 or 0, false when missing),
// the same for every language. Each moves from unset to set once per installation.
#include <string>

namespace tilefall {

class TutorialFlags {
  public:
    static constexpr const char* kLevel1 = "tutorialLevel1_Shown";
    static constexpr const char* kLevel2 = "tutorialLevel2_Shown";
    static constexpr const char* kLevel3 = "tutorialLevel3_Shown";
    static constexpr const char* kLevel6 = "tutorialLevel6_Shown";
    static constexpr const char* kLevel9 = "tutorialLevel9_Shown";
    static constexpr const char* kShopButton = "shopButtonTutorial_Shown";
    static constexpr const char* kInstagram = "instagramTutorial_Shown";
    static constexpr const char* kWordsPot = "wordsPotTutorial_Shown";
    // Switches the words pot on (the key's spelling is what stored data uses).
    static constexpr const char* kWordsPotEnabled = "worsPotEnabled";

    static bool IsSet(const std::string& key);
    static void Set(const std::string& key);
};

}  // namespace tilefall
