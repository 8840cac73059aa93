#pragma once
// The settings menu: music and sound switches (kept in the preferences), the social page and the
// game's web page.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace tilefall {

class AudioManager;
class AudioServiceSlot;
class ButtonManager;

class Setting : public engine::Component {
  public:
    engine::Ref<AudioManager> audioManager_script;
    // Where the live audio service is found (audioManager_script is taken from it).
    const AudioServiceSlot* audioService = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<engine::Image> musicBtn_image;
    engine::Ref<engine::Image> soundBtn_image;
    std::array<std::string, 2> toggleSprite;  // [0] off, [1] on
    // Addresses opened by the two link buttons (configuration).
    std::string socialPageUrl;
    std::string homePageUrl;

    void Start() override;
    void OnEnable() override;

    void Music_set();
    void Sound_set();
    void Menu_Close();
    void Button_insta();
    void Button_home();
    void FirstTimeCheck();

  private:
    void Refresh();
    void FindAudioService();
};

}  // namespace tilefall
