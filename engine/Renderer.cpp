/*
 * Answers the front end's redraw questions from the shared RedrawSignal flag.
 */
#include "engine/Renderer.h"

#include "engine/RedrawSignal.h"

namespace engine {

bool Renderer::NeedsRedraw() {
    return RedrawSignal::IsMarked();
}
void Renderer::Presented() {
    RedrawSignal::Consume();
}

}  // namespace engine
