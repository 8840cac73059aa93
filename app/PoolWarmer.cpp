/*
 * Asks for the pool of each listed template at start, skipping null entries.
 */
#include "app/PoolWarmer.h"

#include "core/Pool.h"

namespace tilefall {

void PoolWarmer::Start() {
    for (const PoolTemplate* t : templates)
        if (t) Pool::GetPool(*t);
}

}  // namespace tilefall
