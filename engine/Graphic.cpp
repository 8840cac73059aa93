/*
 * Setting an equal colour returns early, so only a real change marks a redraw.
 */
#include "engine/Graphic.h"

#include "engine/RedrawSignal.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (color_ == c) return;
    color_ = c;
    RedrawSignal::Mark();
}

}  // namespace engine
