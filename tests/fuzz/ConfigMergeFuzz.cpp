// Remote configuration from a hostile server: the document is parsed as the fetch does, and
// every value is merged into a real group as an update does. Nothing may crash or hang; a bad
// text leaves the group as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Log.h"
#include "platform/RemoteConfigSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    tilefall::Gameplay_RemoteConfigData gameplay{"Gameplay", "gameplay_config"};
    gameplay.UpdateFromText(text);
    platform::RemoteConfigDocument document;
    std::string error;
    if (platform::RemoteConfigSource::Parse(text, document, error)) {
        for (const auto& [key, value] : document.values) gameplay.UpdateFromText(value);
    }
    return 0;
}
