/*
 * Reads the engine clock at each call, less the stored origin.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

double Time::realtimeSinceStartup() {
    return Engine::Instance().clock().Now() - state_.realtimeOrigin;
}

}  // namespace engine
