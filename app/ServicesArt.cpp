/*
 * Creates the root object with the reminder and sharing components, then the share button in the
 * hint bar, and returns the pieces for wiring. The two halves are linked only through the returned
 * parts: no press handler is attached here. ShareShot looks up "Services" and "ShareButton" by
 * name, so those names must stay.
 */
#include "app/ServicesArt.h"

#include "app/BarButtonArt.h"
#include "app/GameContent.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "play/HelpButtonEnable.h"
#include "services/InstagramManager.h"
#include "services/LocalNotificationManager.h"
#include "services/OtherLocalNotifications.h"

namespace tilefall {

namespace {
constexpr float kButton = 150.f;
}

ServicesParts ServicesArt::Build(engine::Scene& s, engine::GameObject* hintBar, const GameWorld& world) {
    ServicesParts parts;
    // At the scene's root, not under the hint bar, so hiding the bar leaves these components
    // active.
    parts.object = s.CreateObject("Services");
    parts.notifications = parts.object->AddComponent<LocalNotificationManager>();
    parts.otherNotifications = parts.object->AddComponent<OtherLocalNotifications>();
    // Title and content are stored as term names; no translation is looked up here.
    parts.otherNotifications->dailyGameString_title =
        std::string(InterfaceTerms::Name("Messages/DailyGame_title"));
    parts.otherNotifications->dailyGameString_content =
        std::string(InterfaceTerms::Name("Messages/DailyGame_content"));
    parts.notifications->otherLocalNotifications_script = parts.otherNotifications;
    parts.sharing = parts.object->AddComponent<InstagramManager>();
    const std::filesystem::path pictures = GameContent::Folder() / "sharing";
    parts.sharing->textureInsta = pictures / "story.svg";
    parts.sharing->stickerImage = pictures / "sticker.svg";

    // Last of the play screen's round buttons in reading order (mirrored like the hint bar).
    const float x = I2Helper::IsRTL() ? 1080.f - 900.f : 900.f;
    // The x is mirrored by hand, 900 becoming 180, because no mirroring pass is run over the bar
    // here.
    parts.share =
        BarButtonArt::Make(s, hintBar, "HintShare", buttonEnum::instaStory, colorEnum::light,
                           {x, 85, kButton, kButton, kButton / 2, world.theme.btnGameColor, false}, false);
    // A transparent child covers the round button and carries the press and the visibility
    // component.
    engine::GameObject* button = Ui::Fill(s, parts.share.object, "ShareButton");
    Ui::Paint(button, engine::Color::Clear(), kButton / 2, true);
    engine::GameObject* icon = Ui::Centered(s, button, "Icon", kButton / 2, kButton / 2, 80, 80);
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite("icon_social");
    // The icon lies on top of the button, so it must let presses through to it.
    image->raycastTarget = false;
    ThemeTint::Keep(parts.tints, *image, world.uiColor, &UIColor::letterColor);
    parts.sharePress = button->AddComponent<engine::Button>();
    parts.shareVisibility = button->AddComponent<HelpButtonEnable>();
    parts.shareVisibility->helpConditon = HelpEnum::instaStory;
    return parts;
}

}  // namespace tilefall
