#pragma once
// The theme offer pop-up (menu themeOffer): once per offer id, inside its day window, it shows
// the offered background's preview with the offer's title and text; its button puts that
// background on.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class BackgroundList;
class ThemeOffer_RemoteConfigData;

class ThemeOffer : public engine::Component {
  public:
    static constexpr const char* kThemeIdKey = "ThemeId";

    const ThemeOffer_RemoteConfigData* themeOffer_data = nullptr;
    const BackgroundList* backgrounds = nullptr;
    engine::Ref<engine::Image> preview_image;
    engine::Ref<engine::Text> title_text;
    engine::Ref<engine::Text> content_text;
    // Selects a background by its place in the list, as the background menu does.
    std::function<void(int index)> selectBackground;

    bool FirstTimeCheck();
    void Button_UseBackground();

    // The place of the offered background in the list, or -1.
    int OfferedIndex() const;

  private:
    int offered_ = -1;
};

}  // namespace tilefall
