/*
 * Clears each service slot by passing null, which stands for its default. A fixture that installs
 * a service in another process-wide slot needs that slot cleared here too, or the service would
 * outlive its test.
 */
#include "tests/support/ServiceSlots.h"

#include "engine/AppServices.h"
#include "engine/AudioOutput.h"
#include "engine/FontService.h"
#include "engine/FrameCapture.h"
#include "engine/Preferences.h"
#include "engine/VideoSurface.h"
#include "engine/WallClock.h"
#include "platform/LocalizationManager.h"

namespace tilefall::test {

void ServiceSlots::ResetAll() {
    engine::Preferences::SetCurrent(nullptr);
    engine::FontService::Set(nullptr);
    engine::AudioOutput::Set(nullptr);
    engine::AppServices::Set(nullptr);
    platform::LocalizationManager::SetCurrent(nullptr);
    engine::WallClock::Set(nullptr);
    engine::VideoSurface::Set(nullptr);
    engine::FrameCapture::Set(nullptr);
}

}  // namespace tilefall::test
