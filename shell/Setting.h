#pragma once
// The settings menu: music, sound and analytics switches (kept in the preferences), the comfort
// settings (text size, colour-blind-safe states, reduced motion), the social page and the game's
// web page. The two link buttons show only while their configured link is a web address
// (http or https); the links are read each time the menu opens.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {
class Analytics;
}

namespace tilefall {

class AccessibilityOptions;
class AudioManager;
class AudioServiceSlot;
class ButtonManager;
class HelpButton_RemoteConfigData;
class StoreInfo;

class Setting : public engine::Component {
  public:
    engine::Ref<AudioManager> audioManager_script;
    // Where the live audio service is found (audioManager_script is taken from it).
    const AudioServiceSlot* audioService = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<engine::Image> musicBtn_image;
    engine::Ref<engine::Image> soundBtn_image;
    engine::Ref<engine::Image> analyticsBtn_image;
    // The analytics the switch turns on and off.
    platform::Analytics* analytics = nullptr;
    std::array<std::string, 2> toggleSprite;  // [0] off, [1] on
    // The comfort settings: the text size's button shows the name of the current size.
    AccessibilityOptions* accessibility = nullptr;
    engine::Ref<engine::Text> textSizeValue_text;
    std::array<std::string, 3> textSizeNames;  // normal, large, larger (display-ready)
    engine::Ref<engine::Image> colourSafeBtn_image;
    engine::Ref<engine::Image> reducedMotionBtn_image;
    // The links: the social page is the hints group's instagramLink (the page a shared picture
    // links to), the web page the store group's homePageLink.
    const HelpButton_RemoteConfigData* helpButton_data = nullptr;
    const StoreInfo* storeInfo_data = nullptr;
    engine::Ref<engine::GameObject> instaBtn_object;
    engine::Ref<engine::GameObject> homeBtn_object;

    void Start() override;
    void OnEnable() override;

    void Music_set();
    void Sound_set();
    void Analytics_set();
    void TextSize_next();
    void ColourSafe_set();
    void ReducedMotion_set();
    void Menu_Close();
    void Button_insta();
    void Button_home();
    void FirstTimeCheck();

    // The configured links ("" when none is set).
    std::string SocialPageLink() const;
    std::string HomePageLink() const;
    // http:// or https:// followed by something.
    static bool IsWebAddress(const std::string& link);

  private:
    void Refresh();
    void RefreshLinks();
    void Open(const std::string& link, const char* what);
    void FindAudioService();
};

}  // namespace tilefall
