/*
 * Decides whether a button is visible and applies that to its holder object. SetEnable evaluates
 * the level rules on enabling, while the two event methods reveal a hidden button directly and
 * record a fact that ShouldShow reads later.
 */
#include "play/HelpButtonEnable.h"

#include "core/config/Gameplay_RemoteConfigData.h"
#include "core/config/HelpButton_RemoteConfigData.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "play/HelpButtonManager.h"

namespace tilefall {

// The parent is switched when there is one, so what surrounds the button disappears with it; a
// root object switches itself.
engine::GameObject* HelpButtonEnable::Holder() const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent : &gameObject();
}

bool HelpButtonEnable::ShouldShow() const {
    const HelpButtonManager* m = helpButtonManager_script.get();
    if (!m) return true;
    const int last = m->LevelLast();
    if (!isHelpBtn)
        return last >= 2 || engine::Preferences::Current().GetBool(HelpButtonManager::kWordsPotKey);
    const Gameplay_RemoteConfigData* g = m->gameplay_data;
    switch (helpConditon) {
        case HelpEnum::shuffle:
            // Without gameplay data there is no level gate, so the button shows.
            return !g || last >= g->tutorialLevel_shuffle;
        case HelpEnum::top:
            return !g || last >= g->tutorialLevel_topHelp;
        case HelpEnum::bottom:
            return !g || last >= g->tutorialLevel_bottomHelp;
        case HelpEnum::instaStory:
            if (m->helpButton_data && m->helpButton_data->isInstagramBtnAlwaysShow())
                return !g || last >= g->tutorialLevel_instagram();
            // The stored level starts at 0. An event on level 12 keeps the button visible while 12
            // is current; the next SetEnable on level 13 hides it.
            return EventRecieved_levelNum == m->LevelCurrent();
    }
    return true;
}

void HelpButtonEnable::SetEnable() {
    Holder()->SetActive(ShouldShow());
}

void HelpButtonEnable::OnEnable() {
    SetEnable();
}

void HelpButtonEnable::FadeIn() {
    if (fadeIn) {
        fadeIn();
        return;
    }
    Holder()->SetActive(true);
    gameObject().SetActive(true);
}

void HelpButtonEnable::SetEnable_instagramStoryEvent(bool) {
    if (Holder()->activeSelf()) return;
    const HelpButtonManager* m = helpButtonManager_script.get();
    EventRecieved_levelNum = m ? m->LevelCurrent() : 0;
    FadeIn();
}

void HelpButtonEnable::SetEnable_wordsPotEvent(bool) {
    if (Holder()->activeSelf()) return;
    // Stored before the fade, so later SetEnable calls keep the button even while the last level
    // is below 2.
    engine::Preferences::Current().SetBool(HelpButtonManager::kWordsPotKey, true);
    FadeIn();
}

}  // namespace tilefall
