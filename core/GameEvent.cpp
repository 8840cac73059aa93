/*
 * Supplies the one empty argument array shared by raises without arguments.
 */
#include "core/GameEvent.h"

namespace tilefall {

const EventArgs& GameEvent::EmptyArgs() {
    static const EventArgs empty;
    return empty;
}

}  // namespace tilefall
