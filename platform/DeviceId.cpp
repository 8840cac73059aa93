/*
 * Picks an id in a fixed order: the environment variable, the kept file, then a new random one
 * that is written back. Valid() screens both outside sources, so a damaged file is replaced by a
 * new id.
 */
#include "platform/DeviceId.h"

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"
#include "engine/SecureRandom.h"

namespace platform {

bool DeviceId::Valid(const std::string& id) {
    if (id.size() < 8 || id.size() > 128) return false;
    for (char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-'))
            return false;
    return true;
}

std::string DeviceId::Make() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    // 252 = 7 * 36: bytes from it up are dropped so that every character is equally likely.
    while (id.size() < 32) {
        const std::uint8_t b = engine::SecureRandom::NextByte();
        // For example 251 % 36 = 35 gives '9'; 252 to 255 would map to 'a' to 'd' again and favour
        // them.
        if (b < 252) id += kAlphabet[b % 36];
    }
    return id;
}

std::string DeviceId::ForFolder(const std::filesystem::path& folder) {
    if (const char* given = std::getenv("TILEFALL_DEVICE_ID"); given && *given) {
        if (Valid(given)) return given;
        engine::Log::Warning(
            "device id: TILEFALL_DEVICE_ID is not 8..128 characters of [A-Za-z0-9_-]; ignored");
    }
    if (folder.empty()) return Make();
    const std::filesystem::path file = folder / kFileName;
    {
        // The block closes the input stream before the same file is opened for truncation.
        std::ifstream in(file);
        std::string kept;
        if (in && std::getline(in, kept) && Valid(kept)) return kept;
    }
    const std::string id = Make();
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    // A failed open shows here too, as writing to a failed stream does nothing.
    if (!out)
        engine::Log::Warning("device id: cannot keep the id in the data folder; a new one for this run");
    return id;
}

}  // namespace platform
