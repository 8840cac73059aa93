#pragma once
// The language menu: a button per enabled interface language with the level the player reached
// in it. Choosing a language remembers it and reloads the main scene in it; what the process
// keeps (level numbers, coins, configuration) stays, the scene starts afresh. On the first start
// of an installation the main menu offers it once as a pop-up.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "shell/LanguageBtnClass.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class StartManager;
class StoreInfo;
class UIColor;

class LanguageMenu : public engine::Component {
  public:
    static constexpr const char* kFirstLanguageKey = "firstLanguage";

    std::vector<LanguageBtnClass> languagesBtn_list;
    std::string levelString_localize;  // localization term of the word before the level
    engine::Ref<StartManager> startManager_script;
    // The theme's colour set (the background manager's).
    const UIColor* colors = nullptr;
    StoreInfo* storeInfo_data = nullptr;
    engine::Ref<engine::GameObject> backgroundRect;
    // The scene that a change of language reloads.
    std::string mainSceneName = "MainScene";

    // The main menu's pop-up test: true once, at the first main-menu start of an installation.
    bool FirstTimeCheck();
    void SelectLanguage(const std::string& LanguageName);

    // A language's key prefix: its name, nothing for Persian.
    static std::string Prefix(const std::string& language);
    // The level caption of a language's button for level `level`.
    std::string LevelCaption(int level) const;

    void Start() override;
    void OnEnable() override;

  private:
    void Fill();
    void Layout();
    void Recolor();
    bool filled_ = false;
};

}  // namespace tilefall
