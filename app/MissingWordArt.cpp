/*
 * Builds a row of boxes under the given screen and hands back pointers to the parts that the
 * caller wires up. The report component sits on the row, while the control that it shows and hides
 * is a child, so the component stays active while the control is hidden. The control is two nested
 * pills, edge and face, with the caption inside the face. No press action is bound here; the
 * button is returned for that.
 */
#include "app/MissingWordArt.h"

#include <string>

#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "play/MissingWordReport.h"

namespace tilefall {

MissingWordParts MissingWordArt::Build(engine::Scene& s, engine::GameObject* screen, const GameWorld& world) {
    MissingWordParts parts;
    // The row of the selection display, across the screen; the pill being spelled sits in its
    // middle (x 260 to 820), the control in the room at its reading end.
    parts.object = Ui::Box(s, screen, "MissingWord", 0, 722, 1080, 100);
    parts.report = parts.object->AddComponent<MissingWordReport>();
    // Runs from x 836 to 1040: 16 past the pill's end at 820 and 40 short of the row's end.
    engine::GameObject* control = Ui::Box(s, parts.object, "ReportControl", 836, 12, 204, 76);
    parts.control = control;
    parts.report->control = control;
    parts.report->fade = control->AddComponent<engine::CanvasGroup>();
    engine::GameObject* edge = Ui::Fill(s, control, "Edge");
    ThemeTint::Keep(parts.tints, *Ui::Paint(edge, {}, 38, true), world.uiColor,
                    &UIColor::wordHolder_LayerBack);
    // Inset by 5 on each side, so 5 units of the edge show as a rim; radii 38 and 33 are half of
    // each height.
    engine::GameObject* face = Ui::Box(s, control, "Face", 5, 5, 194, 66);
    ThemeTint::Keep(parts.tints, *Ui::Paint(face, {}, 33), world.uiColor, &UIColor::stackLetter_normal);
    engine::GameObject* caption = Ui::Box(s, face, "Caption", 12, 0, 170, 66);
    engine::Text* label =
        Ui::Label(s, caption, "Text",
                  I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/ReportWord")), false), 34,
                  {}, Ui::kBold);
    // Translations differ in length, so the caption may shrink from 34 down to 20 to fit its 170
    // units.
    label->SetAutoSize(true);
    label->SetFontSizeRange(20, 34);
    ThemeTint::Keep(parts.tints, *label, world.uiColor, &UIColor::letterColor);
    parts.button = edge->AddComponent<engine::Button>();
    control->SetActive(false);
    // Comes last, when the row's children have their left-to-right places.
    RightToLeftLayout::MirrorIfRightToLeft(*parts.object);
    return parts;
}

}  // namespace tilefall
