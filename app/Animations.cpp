/*
 * Builds the animator controllers of the menus and the game screen in code. Each function fills
 * clips with keys for named child paths, adds them as states to a new controller and joins the
 * states with transitions; hooks put named calls at set times in a clip. Paths, hook names, state
 * names and parameters are plain strings that have to match the object tree and the code that
 * drives it. Nothing is cached, so each call returns a fresh controller, and those made for a
 * given object keep a reference to it.
 */
#include "app/Animations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tilefall {

namespace {
using engine::AnimatorCondition;
using engine::Ease;
using Mode = engine::AnimatorCondition::Mode;
}  // namespace

std::shared_ptr<const engine::AnimatorController> Animations::TopPanel() {
    auto hidden = std::make_shared<engine::AnimationClip>("TopPanel_hidden");
    // Times are in seconds, and the ease stands on the key a movement ends at. Positive y is up in
    // these clips, so 160 lifts the panel out over the top edge.
    hidden->Position("Content", {{0.f, engine::Vec2{0, 0}}, {0.18f, engine::Vec2{0, 160}, Ease::InQuad}});
    hidden->Alpha("Content", {{0.f, 1.f}, {0.18f, 0.f, Ease::InQuad}});

    auto shown = std::make_shared<engine::AnimationClip>("TopPanel_shown");
    shown->Position("Content", {{0.f, engine::Vec2{0, 160}}, {0.35f, engine::Vec2{0, 0}, Ease::OutBack}});
    shown->Alpha("Content", {{0.f, 0.f}, {0.2f, 1.f, Ease::OutQuad}});
    // A single key pins the scale at 1, in case the panel comes here out of the middle of the
    // Completed pulse.
    shown->Scale("Content", {{0.f, engine::Vec2{1, 1}}});

    auto completed = std::make_shared<engine::AnimationClip>("TopPanel_completed");
    completed->Scale("Content", {{0.f, engine::Vec2{1, 1}},
                                 {0.18f, engine::Vec2{1.12f, 1.12f}, Ease::OutQuad},
                                 {0.4f, engine::Vec2{1, 1}, Ease::OutBack}});
    completed->Alpha("Content", {{0.f, 1.f}});

    auto settled = std::make_shared<engine::AnimationClip>("TopPanel_settled");
    settled->Alpha("Content", {{0.f, 1.f}, {0.3f, 0.6f, Ease::OutQuad}});

    auto c = std::make_shared<engine::AnimatorController>();
    c->AddInt("state", 0);
    // The order is the contract: a state's place in this array is the value of "state" that
    // selects it. Braces evaluate from left to right, so the states are also added in this order.
    const int states[4] = {c->AddState("Hidden", hidden), c->AddState("Shown", shown),
                           c->AddState("Completed", completed), c->AddState("Settled", settled)};
    c->SetDefaultState(states[0]);
    // One transition per value, from whatever state is current: setting "state" to 2 leads to
    // Completed, even straight from Hidden.
    for (int i = 0; i < 4; ++i)
        c->AddAnyStateTransition(states[i], {{"state", Mode::Equals, static_cast<float>(i)}});
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::SubjectBanner() {
    auto present = std::make_shared<engine::AnimationClip>("Present");
    present->Alpha("Card",
                   {{0.f, 0.f}, {0.25f, 1.f, Ease::OutQuad}, {1.15f, 1.f}, {1.45f, 0.f, Ease::InQuad}});
    present->Scale("Card", {{0.f, engine::Vec2{0.7f, 0.7f}},
                            {0.35f, engine::Vec2{1, 1}, Ease::OutBack},
                            {1.15f, engine::Vec2{1, 1}},
                            {1.45f, engine::Vec2{0.9f, 0.9f}, Ease::InQuad}});
    present->Position("Card", {{0.f, engine::Vec2{0, -40}},
                               {0.35f, engine::Vec2{0, 0}, Ease::OutQuad},
                               {1.15f, engine::Vec2{0, 0}},
                               {1.45f, engine::Vec2{0, 260}, Ease::InQuad}});
    // The card has finished popping in at 0.35 and stands still until 1.15, so a slow frame while
    // the boards are built does not disturb its movement. StartShowWords at 1.3 falls into the
    // card's exit, which ends at 1.45.
    present->Hook(0.4f, "StartLevel");
    present->Hook(1.3f, "StartShowWords");
    present->SetLength(1.5f);

    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("start");
    const int idle = c->AddState("Idle");
    const int shown = c->AddState("Present", present);
    c->SetDefaultState(shown);
    // No condition and an exit point of 1: the state is left when its clip has played once in
    // full. The value is a share of the clip's length, not a second count, here 1.5 seconds.
    c->AddTransition(shown, idle, {}, 1.f);
    c->AddAnyStateTransition(shown, {{"start"}}, true);
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::Selection() {
    auto shown = std::make_shared<engine::AnimationClip>("Shown");
    // The pill's resting place. Wrong starts from and returns to the same point, so a change here
    // has to be made there too; this key also puts the pill back if a wiggle was cut short.
    shown->Position("Pill", {{0.f, engine::Vec2{400, -50}}});
    shown->Scale("Pill", {{0.f, engine::Vec2{0.92f, 0.92f}}, {0.12f, engine::Vec2{1, 1}, Ease::OutBack}});
    shown->Alpha("Pill", {{0.f, 1.f}});

    // A wrong word: the pill wiggles sideways three times and fades.
    auto wrong = std::make_shared<engine::AnimationClip>("Wrong");
    std::vector<engine::AnimationKey> wiggle{{0.f, engine::Vec2{400, -50}}};
    // Six swings, 0.05 seconds apart: x is 424 at 0.05, 376 at 0.10, and so on to 376 at 0.30. The
    // key after the loop brings it back to 400 at 0.35, while the fade has already begun.
    for (int i = 0; i < 6; ++i)
        wiggle.push_back(
            {0.05f * (i + 1), engine::Vec2{400.f + (i % 2 == 0 ? 24.f : -24.f), -50}, Ease::OutQuad});
    wiggle.push_back({0.35f, engine::Vec2{400, -50}, Ease::OutQuad});
    wrong->Position("Pill", std::move(wiggle));
    wrong->Alpha("Pill", {{0.f, 1.f}, {0.3f, 1.f}, {0.45f, 0.f, Ease::InQuad}});
    // At the time of the last fade key, so the pill is gone from sight when the hook is called;
    // the other two verdicts do the same.
    wrong->Hook(0.45f, "AnimationEnd");

    // A found word: a quick happy pop, then away.
    auto right = std::make_shared<engine::AnimationClip>("Right");
    right->Scale("Pill", {{0.f, engine::Vec2{1, 1}},
                          {0.12f, engine::Vec2{1.15f, 1.15f}, Ease::OutQuad},
                          {0.3f, engine::Vec2{1, 1}, Ease::OutBack}});
    right->Alpha("Pill", {{0.f, 1.f}, {0.3f, 1.f}, {0.45f, 0.f, Ease::InQuad}});
    right->Hook(0.45f, "AnimationEnd");

    auto single = std::make_shared<engine::AnimationClip>("OneLetter");
    single->Alpha("Pill", {{0.f, 1.f}, {0.2f, 0.f, Ease::InQuad}});
    single->Hook(0.2f, "AnimationEnd");

    auto c = std::make_shared<engine::AnimatorController>();
    c->AddInt("state", 0);
    // As in TopPanel, the place in the array is the value of "state": 1 is Wrong, 3 is OneLetter.
    const int states[4] = {c->AddState("Shown", shown), c->AddState("Wrong", wrong),
                           c->AddState("Right", right), c->AddState("OneLetter", single)};
    c->SetDefaultState(states[0]);
    for (int i = 0; i < 4; ++i)
        c->AddAnyStateTransition(states[i], {{"state", Mode::Equals, static_cast<float>(i)}});
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::AfterGame(engine::GameObject* nextButton,
                                                                        int letters) {
    auto start = std::make_shared<engine::AnimationClip>("AfterGame_start");
    start->Alpha("Scrim", {{0.f, 0.f}, {0.3f, 0.72f, Ease::OutQuad}});
    start->Scale("Card", {{0.f, engine::Vec2{0.85f, 0.85f}}, {0.35f, engine::Vec2{1, 1}, Ease::OutBack}});
    start->Alpha("Card", {{0.f, 0.f}, {0.2f, 1.f, Ease::OutQuad}});
    for (int i = 0; i < letters; ++i) {
        // Each letter starts 0.07 seconds after the one before and takes 0.28: slot 0 runs from
        // 0.20 to 0.48, slot 5 from 0.55 to 0.83. Up to eight letters finish within the clip's 1.0
        // second, the eighth at 0.97.
        const float t0 = 0.2f + 0.07f * static_cast<float>(i);
        const std::string path = "Card/Congrat/Slot" + std::to_string(i);
        // The second zero key holds the letter at nothing until its turn; without it the letter
        // would grow slowly from the start of the clip.
        start->Scale(path, {{0.f, engine::Vec2{0, 0}},
                            {t0, engine::Vec2{0, 0}},
                            {t0 + 0.28f, engine::Vec2{1, 1}, Ease::OutBack}});
    }
    start->Hook(0.f, "CanvasLayerActivation");
    start->Hook(0.9f, "SetNextLevel");
    start->SetLength(1.0f);

    auto button = std::make_shared<engine::AnimationClip>("AfterGame_button");
    button->Scale("NextButton",
                  {{0.f, engine::Vec2{0.2f, 0.2f}}, {0.35f, engine::Vec2{1, 1}, Ease::OutBack}});
    button->Alpha("NextButton", {{0.f, 0.f}, {0.15f, 1.f, Ease::OutQuad}});
    button->Hook(0.05f, "PlaySound_NextLevelBounce");
    button->Hook(0.45f, "ChangeButtonText");
    // A slow breathing of the button invites the press.
    auto waiting = std::make_shared<engine::AnimationClip>("AfterGame_waiting");
    // Begins and ends at scale 1, which is also where AfterGame_button leaves the button, so
    // neither the change of state nor the loop makes it jump.
    waiting->Scale("NextButton", {{0.f, engine::Vec2{1, 1}},
                                  {0.7f, engine::Vec2{1.04f, 1.04f}, Ease::InOutQuad},
                                  {1.4f, engine::Vec2{1, 1}, Ease::InOutQuad}});
    waiting->SetLoop(true);

    // After the furthest level reached the reward bars come in; they bring the button when done.
    auto gift = std::make_shared<engine::AnimationClip>("AfterGame_gift");
    // This clip moves nothing; it only calls the two hooks, the second at its very end.
    gift->Hook(0.f, "Gift_Active");
    gift->Hook(0.2f, "Gift_startCoinBarMovement");
    gift->SetLength(0.2f);

    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("isLastLevelChanged", false);
    const int startState = c->AddState("AfterGame_start", start);
    const int giftState = c->AddState("AfterGame_gift", gift);
    const int buttonState = c->AddState("AfterGame_button", button);
    const int waitingState = c->AddState("AfterGame_waiting", waiting);
    c->SetDefaultState(startState);
    // The two conditions are opposites, so exactly one way is open when the start clip ends. The
    // gift state has no transition out: the controller stays there until code plays another state.
    c->AddTransition(startState, buttonState, {{"isLastLevelChanged", Mode::IfNot}}, 1.f);
    c->AddTransition(startState, giftState, {{"isLastLevelChanged", Mode::If}}, 1.f);
    c->AddTransition(buttonState, waitingState, {}, 1.f);
    // The callbacks live as long as the controller, which may be longer than the button, so they
    // hold a Ref and test it before use. This also ties the controller to this one button.
    engine::Ref<engine::GameObject> button_ref(nextButton);
    c->OnStateEnter(startState, [button_ref](engine::Animator&) {
        if (button_ref) button_ref->SetActive(false);
    });
    // Autoplay takes the button's active flag as the sign that the level-end screen is done, so it
    // must not be set before this state.
    c->OnStateEnter(buttonState, [button_ref](engine::Animator&) {
        if (button_ref) button_ref->SetActive(true);
    });
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::CoinCounter() {
    auto bounce = std::make_shared<engine::AnimationClip>("CoinUI_bounce");
    for (const char* path : {"Box", "CoinIcon"})
        bounce->Scale(path, {{0.f, engine::Vec2{1, 1}},
                             {0.1f, engine::Vec2{1.12f, 1.12f}, Ease::OutQuad},
                             {0.3f, engine::Vec2{1, 1}, Ease::OutBack}});
    auto c = std::make_shared<engine::AnimatorController>();
    const int idle = c->AddState("CoinUI_idle");
    const int bouncing = c->AddState("CoinUI_bounce", bounce);
    c->SetDefaultState(idle);
    // The only transition leads back to idle. Nothing here leads into the bounce, so it has to be
    // played by its state name.
    c->AddTransition(bouncing, idle, {}, 1.f);
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::NextLevelSparkle(int count) {
    constexpr float kLength = 1.6f;
    auto twinkle = std::make_shared<engine::AnimationClip>("NextLevelSparkle");
    for (int i = 0; i < count; ++i) {
        // Spreads the starts evenly over the loop: with four sparks they are 0, 0.4, 0.8 and 1.2.
        // With a count of 0 the body never runs, so there is no division by zero.
        const float start = kLength * static_cast<float>(i) / static_cast<float>(count);
        // A late spark is cut off at the loop's end: the one starting at 1.2 peaks at 1.45 and is
        // back at nothing at 1.6 instead of 1.7, so it is gone when the loop starts over.
        const float peak = std::min(start + 0.25f, kLength), end = std::min(start + 0.5f, kLength);
        std::vector<engine::AnimationKey> keys{{0.f, engine::Vec2{0, 0}}};
        // Spark 0 starts at 0, where a key already stands; the test avoids a second one at the
        // same time. The test on `end` below does the same at the other end of the loop.
        if (start > 0) keys.push_back({start, engine::Vec2{0, 0}});
        keys.push_back({peak, engine::Vec2{1, 1}, Ease::OutQuad});
        keys.push_back({end, engine::Vec2{0, 0}, Ease::InQuad});
        if (end < kLength) keys.push_back({kLength, engine::Vec2{0, 0}});
        twinkle->Scale("Spark" + std::to_string(i), std::move(keys));
    }
    twinkle->SetLength(kLength);
    twinkle->SetLoop(true);
    auto c = std::make_shared<engine::AnimatorController>();
    c->SetDefaultState(c->AddState("NextLevelSparkle", twinkle));
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::HintPulse() {
    auto pulse = std::make_shared<engine::AnimationClip>("HintPulse");
    // Ends at scale 1, because Idle has no clip that could bring the button back to its size.
    pulse->Scale("Button", {{0.f, engine::Vec2{1, 1}},
                            {0.1f, engine::Vec2{1.15f, 1.15f}, Ease::OutQuad},
                            {0.35f, engine::Vec2{1, 1}, Ease::OutBack}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("pulse");
    const int idle = c->AddState("Idle");
    const int pulsing = c->AddState("Pulse", pulse);
    c->SetDefaultState(idle);
    c->AddAnyStateTransition(pulsing, {{"pulse"}}, true);
    c->AddTransition(pulsing, idle, {}, 1.f);
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::PraiseToast(engine::GameObject* toast) {
    auto shown = std::make_shared<engine::AnimationClip>("PraiseToast_shown");
    shown->Scale("Toast", {{0.f, engine::Vec2{0.6f, 0.6f}},
                           {0.18f, engine::Vec2{1.08f, 1.08f}, Ease::OutQuad},
                           {0.3f, engine::Vec2{1, 1}, Ease::OutBack}});
    // In by 0.12, held until 1.1, gone at 1.4. The rise below shares the last two times, so the
    // toast floats up only while it fades.
    shown->Alpha("Toast", {{0.f, 0.f}, {0.12f, 1.f, Ease::OutQuad}, {1.1f, 1.f}, {1.4f, 0.f, Ease::InQuad}});
    shown->Position(
        "Toast",
        {{0.f, engine::Vec2{0, 0}}, {1.1f, engine::Vec2{0, 0}}, {1.4f, engine::Vec2{0, 50}, Ease::InQuad}});
    shown->SetLength(1.4f);

    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("newToast");
    c->AddTrigger("showToast");
    const int hidden = c->AddState("PraiseToast_hidden");
    const int fresh = c->AddState("PraiseToast_new");
    const int showing = c->AddState("PraiseToast_shown", shown);
    c->SetDefaultState(hidden);
    c->AddAnyStateTransition(fresh, {{"newToast"}}, true);
    // Only the fresh state listens to "showToast", so "newToast" has to come first.
    c->AddTransition(fresh, showing, {{"showToast"}});
    c->AddTransition(showing, hidden, {}, 1.f);
    engine::Ref<engine::GameObject> toast_ref(toast);
    // Entering the fresh state switches the toast off even when an earlier one is still showing.
    // Without that step the later SetActive(true) would find it already active, and nothing would
    // start anew.
    auto hide = [toast_ref](engine::Animator&) {
        if (toast_ref) toast_ref->SetActive(false);
    };
    c->OnStateEnter(hidden, hide);
    c->OnStateEnter(fresh, hide);
    c->OnStateEnter(showing, [toast_ref](engine::Animator&) {
        if (toast_ref) toast_ref->SetActive(true);
    });
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::MessageToast() {
    auto idle = std::make_shared<engine::AnimationClip>("Toast_idle");
    idle->Scale("Card", {{0.f, engine::Vec2{0.8f, 0.8f}}, {0.25f, engine::Vec2{1, 1}, Ease::OutBack}});
    idle->Alpha("Card", {{0.f, 0.f}, {0.15f, 1.f, Ease::OutQuad}});
    // There are no transitions: the code that shows a message plays "Toast_idle" by name, and each
    // play starts again from the small, clear card.
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("isMsg");
    c->AddState("Toast_idle", idle);
    return c;
}

std::shared_ptr<const engine::AnimatorController> Animations::LevelListRow() {
    auto open = std::make_shared<engine::AnimationClip>("EmptyLevel_open");
    // Stays clear for the first 0.08 seconds, then fades in until 0.3. The hook follows 0.05
    // seconds later, as it does after the closing fade, so the row has reached its final opacity
    // when it is called.
    open->Alpha("Entries", {{0.f, 0.f}, {0.08f, 0.f}, {0.3f, 1.f, Ease::OutQuad}});
    open->Hook(0.35f, "Animator_Deactive");
    auto close = std::make_shared<engine::AnimationClip>("EmptyLevel_close");
    close->Alpha("Entries", {{0.f, 1.f}, {0.15f, 0.f, Ease::InQuad}});
    close->Hook(0.2f, "Animator_Deactive");
    auto c = std::make_shared<engine::AnimatorController>();
    c->SetDefaultState(c->AddState("EmptyLevel_open", open));
    // No transition leads here; a row is closed by playing this state by name.
    c->AddState("EmptyLevel_close", close);
    return c;
}

}  // namespace tilefall
