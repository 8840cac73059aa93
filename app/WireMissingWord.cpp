// The missing-word report: the stack board tells it of the words it does not know and of each
// drag; its control's press keeps the report, sends it to the analytics and thanks the player on
// the message toast. Its control follows the theme.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "board/StackBoardController.h"
#include "play/MissingWordReport.h"

namespace tilefall {

void WireMissingWord(MainSceneParts& p, GameWorld& world) {
    MissingWordReport* report = p.missingWord.report;
    report->analytics = &world.analytics;
    report->toast = p.toast.toast;
    p.game.boards.stack->missingWord = report;
    Presses::Click(world.audioService, p.missingWord.button, [report] { report->Report(); });
    for (ThemeTint* tint : p.missingWord.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
}

}  // namespace tilefall
