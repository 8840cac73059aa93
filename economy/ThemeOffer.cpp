/*
 * Decides whether the offer opens, fills in the pop-up and later applies the background.
 * FirstTimeCheck finds the configured name in the background list and keeps its index in offered_
 * for Button_UseBackground. It saves the id of the last offer shown, so the same offer does not
 * open twice in a row.
 */
#include "economy/ThemeOffer.h"

#include <cmath>

#include "core/DateTime.h"
#include "core/config/ThemeOffer_RemoteConfigData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "shell/BackgroundList.h"

namespace tilefall {

int ThemeOffer::OfferedIndex() const {
    if (!themeOffer_data || !backgrounds) return -1;
    for (int i = 0; i < backgrounds->Count(); ++i)
        if (backgrounds->At(i)->Name == themeOffer_data->name()) return i;
    return -1;
}

bool ThemeOffer::FirstTimeCheck() {
    if (!themeOffer_data || !themeOffer_data->isThemeOfferActive()) return false;
    const int index = OfferedIndex();
    if (index < 0) return false;
    auto& store = engine::Preferences::Current();
    if (store.GetString(kThemeIdKey) == themeOffer_data->id()) return false;
    // Rounded down, so a start one hour ahead gives -1 and is refused, not 0. With a dayDuration
    // of 3, days 0, 1 and 2 pass.
    const double days = std::floor(DateTime::Now().SecondsSince(themeOffer_data->startDate()) / 86400.0);
    if (days < 0 || days >= themeOffer_data->dayDuration()) return false;
    offered_ = index;
    const BackgroundClass* background = backgrounds->At(index);
    if (engine::Image* image = preview_image.get(); image && background->script)
        image->SetSprite(background->script->viewImage);
    if (engine::Text* t = title_text.get())
        t->SetText(I2Helper::FromTerm("UISheet/" + themeOffer_data->titleKey(), false));
    if (engine::Text* t = content_text.get())
        t->SetText(I2Helper::FromTerm("UISheet/" + themeOffer_data->contentKey(), false));
    store.SetString(kThemeIdKey, themeOffer_data->id());
    engine::Log::Info("theme offer " + themeOffer_data->id() + ": " + themeOffer_data->name());
    return true;
}

void ThemeOffer::Button_UseBackground() {
    // Looks the background up afresh when FirstTimeCheck has not accepted an offer on this object.
    const int index = offered_ >= 0 ? offered_ : OfferedIndex();
    if (index >= 0 && selectBackground) selectBackground(index);
}

}  // namespace tilefall
