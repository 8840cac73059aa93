#pragma once
// The desktop's device id for the backend: a random id made once and kept in the data folder
// (never taken from the machine's own ids); TILEFALL_DEVICE_ID overrides it (tests, tools).
#include <filesystem>
#include <string>

namespace platform {

class DeviceId {
  public:
    static constexpr const char* kFileName = "device_id";

    // The id kept in `folder` (made and written on first use); without a folder (or when it cannot
    // be written) a fresh id for this run only.
    static std::string ForFolder(const std::filesystem::path& folder);
    // 32 random characters of [a-z0-9].
    static std::string Make();
    // 8..128 characters of [A-Za-z0-9_-], as the backend takes them.
    static bool Valid(const std::string& id);
};

}  // namespace platform
