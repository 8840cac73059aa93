#pragma once
// The words-pot button with its circular gauge and its pop-up menu (this level's pot words, the
// gauge as a bar, the coins a fill pays). An accepted pot word is counted at once (WordPot_count,
// called by the holder as the word is stored): a full gauge starts over and pays its tier's
// coins in that same step. The event that follows the word 0.4 s later only shows it: the gauge
// runs to its new fill, a full one pops, with the coin flight from the button, then runs on.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "play/WordsPotClass.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class AudioServiceSlot;
class CoinInfo;
class FillAmountManager;
class WordsPotHolder;

class WordsPotMenu : public engine::Component {
  public:
    // Global (not per language) gauge counters.
    static constexpr const char* kFoundedCountKey = "foundedCount_current";
    static constexpr const char* kLoopNumKey = "loopNum_current";
    // The circular gauge starts a new fill from this sliver rather than from nothing.
    static constexpr float kRestartFill = 0.02f;

    // ---- set when the scene is built ----
    engine::Ref<CoinInfo> coinInfo_script;
    engine::Ref<FillAmountManager> fillAmountManager_script;
    GameEvent* wordPot_event = nullptr;
    WordsPotHolder* wordsPot_script = nullptr;
    engine::Ref<engine::GameObject> wordPotMenu_object;
    engine::Ref<engine::Image> progressBar_image;
    engine::Ref<engine::Image> circleBar_image;
    // The tier table, ordered by loopNum; it starts at loopNum 0.
    std::vector<WordsPotClass> wordsPotInfo;
    engine::Ref<engine::Text> coin_text;
    engine::Ref<engine::GameObject> listParent;
    // Shown instead of the list while the level has no pot words.
    engine::Ref<engine::GameObject> emptyList_object;
    // Makes one word row (holding a Text) under the list.
    std::function<engine::GameObject*(engine::GameObject& list)> wordPref;
    const AudioServiceSlot* audio = nullptr;

    // ---- state ----
    int foundedCount_max = 1;
    bool isLastLevel = false;
    std::optional<WordsPotClass> wordsPotInfo_currentLevel;
    int lastShow_Count = 0;
    // Coins the pot has paid since the scene was built (the tools read it).
    int coinsPaid = 0;

    static int foundedCount_current();
    static int loopNum_current();

    // One more pot word: counted, and a full gauge reset and paid, now.
    void WordPot_count();
    // Listener of wordPot_event: the gauge shows what was counted.
    void WordPot_increase();
    void StartInfo();
    void ChangeFillAmount_circle();
    void CheckFillAmount_EndLerp(float end);
    // The pot button: opens or closes the menu.
    void Button_WordPot();
    void MenuActivation(bool isShow);
    void Menu_setList();

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The last tier whose loopNum <= "loopNum_current" (the first one, with an error line, when
    // the table does not start at 0).
    WordsPotClass TierFor(int loopNum) const;
    const WordsPotClass& TierInForce();
    void ShowCoinFlight(int coins);
    void subscribe(bool on);

    // Coins of full gauges counted and paid whose pop and coin flight are still to show.
    std::vector<int> fillsToShow_;
};

}  // namespace tilefall
