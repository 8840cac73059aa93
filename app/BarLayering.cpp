/*
 * Moves bar buttons that belong to the main menu alone into a new layer placed directly over that
 * menu. The screen table gives the main menu's button list; a button that some dialog's row lists
 * too stays in the bar layer, and the others change parent.
 */
#include "app/BarLayering.h"

#include <algorithm>
#include <vector>

#include "app/MainSceneParts.h"
#include "app/ScreenTable.h"
#include "app/Ui.h"
#include "engine/GameObject.h"

namespace tilefall {

namespace {

bool Shows(const ScreenRow& row, buttonEnum which) {
    const auto list = row.bar.list();
    return std::find(list.begin(), list.end(), which) != list.end();
}

// The menus drawn over the main menu: screens with an object beside it, later in drawing order.
std::vector<const ScreenRow*> Dialogs(const MainSceneParts& parts, const engine::GameObject& mainMenu) {
    std::vector<const ScreenRow*> dialogs;
    for (const ScreenRow& row : ScreenTable::Rows()) {
        // A row without an object function, or whose function returns null, counts as no dialog.
        engine::GameObject* object = row.object ? row.object(parts) : nullptr;
        // Sibling indices can be compared only under one parent, so the parents are matched first.
        if (object && object != &mainMenu && object->parent() == mainMenu.parent() &&
            object->GetSiblingIndex() > mainMenu.GetSiblingIndex())
            dialogs.push_back(&row);
    }
    return dialogs;
}

}  // namespace

void BarLayering::LowerMainMenuButtons(engine::Scene& s, MainSceneParts& parts) {
    engine::GameObject* mainMenu = parts.mainMenu.object;
    if (!mainMenu || !parts.bar.layer) return;
    const std::vector<const ScreenRow*> dialogs = Dialogs(parts, *mainMenu);
    engine::GameObject* lower = Ui::Fill(s, mainMenu->parent(), "MainMenuButtons");
    // With the main menu at index 3 the layer goes to 4, below the dialogs that come after the
    // menu.
    lower->SetSiblingIndex(mainMenu->GetSiblingIndex() + 1);
    for (buttonEnum which : ScreenTable::Row(MenuEnum::main).bar.list())
        for (const BarButtonParts& b : parts.bar.buttons) {
            // A button whose parent is not the bar layer itself, such as one inside its own
            // holder, keeps its place.
            if (b.which != which || b.object->parent() != parts.bar.layer) continue;
            const bool onADialog = std::any_of(dialogs.begin(), dialogs.end(),
                                               [which](const ScreenRow* row) { return Shows(*row, which); });
            if (!onADialog) b.object->SetParent(lower);
        }
}

}  // namespace tilefall
