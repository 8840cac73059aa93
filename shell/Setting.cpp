/*
 * Turns presses in the settings menu into changes of the stored choices and shows the result. An
 * on/off handler reads the current state, hands its opposite to the owner and calls Refresh, which
 * redraws the controls from the owners, so the menu keeps no copy of the choices. The links take a
 * second path: they are read when the menu is enabled, to show or hide their buttons, and again on
 * a press.
 */
#include "shell/Setting.h"

#include <string>
#include <utility>

#include "core/AccessibilityOptions.h"
#include "core/config/HelpButton_RemoteConfigData.h"
#include "core/config/StoreInfo.h"
#include "engine/AppServices.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/AnalyticsChoice.h"
#include "shell/AudioManager.h"
#include "shell/AudioServiceSlot.h"
#include "shell/ButtonManager.h"

namespace tilefall {

void Setting::Start() {
    audioManager_script = audioService ? audioService->get() : nullptr;
    Refresh();
}

// Keeps a service already found and otherwise looks again, so a slot that was still empty at Start
// can serve a later press.
void Setting::FindAudioService() {
    if (!audioManager_script && audioService) audioManager_script = audioService->get();
}

void Setting::OnEnable() {
    Refresh();
    RefreshLinks();
}

std::string Setting::SocialPageLink() const {
    return helpButton_data ? helpButton_data->instagramLink() : std::string();
}

std::string Setting::HomePageLink() const {
    return storeInfo_data ? storeInfo_data->homePageLink() : std::string();
}

bool Setting::IsWebAddress(const std::string& link) {
    for (const char* scheme : {"https://", "http://"}) {
        const std::size_t n = std::char_traits<char>::length(scheme);
        if (link.size() > n && link.compare(0, n, scheme) == 0) return true;
    }
    return false;
}

void Setting::RefreshLinks() {
    const std::pair<engine::GameObject*, std::string> buttons[] = {{instaBtn_object.get(), SocialPageLink()},
                                                                   {homeBtn_object.get(), HomePageLink()}};
    for (const auto& [button, link] : buttons) {
        // An empty link counts as not configured and hides the button silently; other text that is
        // no web address is logged as well.
        if (!link.empty() && !IsWebAddress(link))
            engine::Log::Warning("Setting: the link \"" + link +
                                 "\" is no web address; its button is hidden");
        if (button) button->SetActive(IsWebAddress(link));
    }
}

// Tests the link again because a press reads it anew, and it may differ from the one RefreshLinks
// saw when the menu was enabled.
void Setting::Open(const std::string& link, const char* what) {
    if (!IsWebAddress(link)) {
        engine::Log::Warning(std::string("Setting: no web address for the ") + what);
        return;
    }
    engine::AppServices::Current().OpenURL(link);
}

void Setting::Refresh() {
    if (musicBtn_image) musicBtn_image->SetSprite(toggleSprite[AudioManager::isMusic_on() ? 1 : 0]);
    if (soundBtn_image) soundBtn_image->SetSprite(toggleSprite[AudioManager::isSound_on() ? 1 : 0]);
    if (analyticsBtn_image) analyticsBtn_image->SetSprite(toggleSprite[AnalyticsChoice::IsOn() ? 1 : 0]);
    // Without comfort settings their three controls keep what they last showed.
    if (!accessibility) return;
    // The text size's number is the index, so it must stay within 0 to 2, the places of
    // textSizeNames.
    if (textSizeValue_text)
        textSizeValue_text->SetText(textSizeNames[static_cast<int>(accessibility->textSize())]);
    if (colourSafeBtn_image)
        colourSafeBtn_image->SetSprite(toggleSprite[accessibility->colourSafe() ? 1 : 0]);
    if (reducedMotionBtn_image)
        reducedMotionBtn_image->SetSprite(toggleSprite[accessibility->reducedMotion() ? 1 : 0]);
}

void Setting::TextSize_next() {
    if (!accessibility) return engine::Log::Warning("Setting: no comfort settings to change");
    accessibility->NextTextSize();
    Refresh();
}

void Setting::ColourSafe_set() {
    if (!accessibility) return engine::Log::Warning("Setting: no comfort settings to change");
    accessibility->SetColourSafe(!accessibility->colourSafe());
    Refresh();
}

void Setting::ReducedMotion_set() {
    if (!accessibility) return engine::Log::Warning("Setting: no comfort settings to change");
    accessibility->SetReducedMotion(!accessibility->reducedMotion());
    Refresh();
}

// Set needs a reference to the analytics, so without one the choice stays as it was and Refresh
// shows it unchanged.
void Setting::Analytics_set() {
    if (analytics) {
        AnalyticsChoice::Set(!AnalyticsChoice::IsOn(), *analytics);
    } else {
        engine::Log::Warning("Setting: no analytics to switch");
    }
    Refresh();
}

// The state is read through the class but written through the service object, so a press without a
// service only logs a warning and redraws the old state. Sound_set works the same way.
void Setting::Music_set() {
    FindAudioService();
    if (audioManager_script) {
        audioManager_script->isMusic_on(!AudioManager::isMusic_on());
    } else {
        engine::Log::Warning("Setting: no audio service");
    }
    Refresh();
}

void Setting::Sound_set() {
    FindAudioService();
    if (audioManager_script) {
        audioManager_script->isSound_on(!AudioManager::isSound_on());
    } else {
        engine::Log::Warning("Setting: no audio service");
    }
    Refresh();
}

// Asks for the main menu before deactivating its own object; without a button manager the object
// is only deactivated.
void Setting::Menu_Close() {
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::main);
    gameObject().SetActive(false);
}

void Setting::Button_insta() {
    Open(SocialPageLink(), "social page");
}

void Setting::Button_home() {
    Open(HomePageLink(), "home page");
}

// Only sets the device's sleep timeout; the menu's own state is neither read nor changed.
void Setting::FirstTimeCheck() {
    engine::AppServices::Current().SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

}  // namespace tilefall
