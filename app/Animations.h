#pragma once
// The animation clips and state machines of the menus and the game screen (artwork in code).
#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

namespace tilefall {

class Animations {
  public:
    // The top panel, driven by its integer "state": 0 hidden above the screen, 1 slid in for play,
    // 2 a happy pulse at completion, 3 settled and dimmed. Animates the child "Content" (which has
    // an opacity group).
    static std::shared_ptr<const engine::AnimatorController> TopPanel();

    // The subject banner: its default state "Present" plays whenever the game screen opens and
    // again on the trigger "start": the card pops in, the hook StartLevel builds the boards, the
    // card rises away and the hook StartShowWords shows them. Animates the child "Card".
    static std::shared_ptr<const engine::AnimatorController> SubjectBanner();

    // The selection display, driven by its integer "state": 0 shown, 1 wrong (a shake), 2 right
    // (a flash), 3 a single letter (a fade). The verdicts end with the hook "AnimationEnd".
    // Animates the child "Pill".
    static std::shared_ptr<const engine::AnimatorController> Selection();

    // The level-end screen: "AfterGame_start" (default: scrim, card and congratulation letters pop
    // in; hooks CanvasLayerActivation and SetNextLevel), then, without the progress bars
    // ("isLastLevelChanged" false), "AfterGame_button": the next button bounces in (hooks
    // PlaySound_NextLevelBounce, ChangeButtonText). `nextButton` is shown on entering the button
    // state and hidden on entering the start state. `letters` is the number of letter slots.
    static std::shared_ptr<const engine::AnimatorController> AfterGame(engine::GameObject* nextButton,
                                                                       int letters);

    // The coin counter: "CoinUI_bounce" (played when the counter changes) swells the box and the
    // coin icon and settles back to "CoinUI_idle". Animates the children "Box" and "CoinIcon".
    static std::shared_ptr<const engine::AnimatorController> CoinCounter();
    // The next-level button's sparkles: `count` children "Spark<i>" twinkle in turn, looping.
    static std::shared_ptr<const engine::AnimatorController> NextLevelSparkle(int count);

    // A hint button's short pulse on the trigger "pulse". Animates the child "Button".
    static std::shared_ptr<const engine::AnimatorController> HintPulse();

    // The praise toast: the triggers "newToast" then "showToast" bring `toast` in with a fresh
    // text (it is shown anew, so its text picker runs), hold it, and let it float away; hidden
    // in the default state.
    static std::shared_ptr<const engine::AnimatorController> PraiseToast(engine::GameObject* toast);

    // A level-list row: "EmptyLevel_open" (default) fades the child "Entries" in,
    // "EmptyLevel_close" fades it out; each ends with the hook "Animator_Deactive".
    static std::shared_ptr<const engine::AnimatorController> LevelListRow();

    // The message toast: bool "isMsg" and the state "Toast_idle", which pops the child "Card" in
    // each time it is played.
    static std::shared_ptr<const engine::AnimatorController> MessageToast();
};

}  // namespace tilefall
