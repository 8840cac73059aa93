#pragma once
// The bar buttons draw above the menus, so that a dialog's own buttons (the background menu's
// back button, the coin counter) sit on the dialog. The buttons that only the main menu shows
// still fade out for a moment after a dialog opens from it; they move into a layer right above
// the main menu, under every dialog, so they fade away behind it.
namespace engine {
class Scene;
}

namespace tilefall {

struct MainSceneParts;

class BarLayering {
  public:
    // Call once the menus and the bar are built.
    static void LowerMainMenuButtons(engine::Scene& s, MainSceneParts& parts);
};

}  // namespace tilefall
