#pragma once
// The main menu: counts app opens and, each time it becomes active, offers at most one pending
// pop-up dialog from its queue.
#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/MenuEnum.h"
#include "shell/PopUpClass.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class ButtonManager;

class MainMenu : public engine::Component {
  public:
    std::vector<PopUpClass> popUp_List;
    bool isAllDone = false;
    engine::Ref<ButtonManager> buttonManager_script;
    // Where the menu's showings are logged; nothing is logged without it.
    platform::Analytics* analytics = nullptr;

    // The owners' tests, one per pop-up kind (dailyReward_script.FirstTimeCheck and so on). A kind
    // whose owner is not part of the game yet has no test and never shows.
    void SetPopUpCheck(PopUpEnum kind, std::function<bool()> check);

    void Start() override;
    void OnEnable() override;

    static int appOpen_counter();
    static void appOpen_counter(int value);

    // The menu a pop-up kind opens (main for the kinds that open none).
    static MenuEnum PopUpMenu(PopUpEnum kind);

  private:
    engine::Routine PopUpPass();
    bool Check(PopUpEnum kind) const;
    std::array<std::function<bool()>, 10> checks_;
};

}  // namespace tilefall
