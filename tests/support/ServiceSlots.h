#pragma once
// The engine's service slots (preferences store, fonts, audio output, app services, localization,
// the wall clock, the video surface and screen capture) stand for the device and are process-wide.
// A fixture that installs services of its own holds one of these as its first member: every slot
// is at its default when the fixture starts and again when it goes, so no test sees what another
// left, in any order.
namespace tilefall::test {

class ServiceSlots {
  public:
    ServiceSlots() { ResetAll(); }
    ~ServiceSlots() { ResetAll(); }
    ServiceSlots(const ServiceSlots&) = delete;
    ServiceSlots& operator=(const ServiceSlots&) = delete;

    // An in-memory store, fixed-metrics fonts, the null audio output, headless app services, an
    // empty localization, the system wall clock and a headless video surface.
    static void ResetAll();
};

}  // namespace tilefall::test
