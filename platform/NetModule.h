#pragma once
// Loads the network module (tilefall-net.so beside the executable, or TILEFALL_NET_MODULE) on the
// first use, from whichever thread comes first, and keeps it loaded. Without the module every
// request fails as if no server could be reached (the game's offline paths take over), a
// signature check refuses and signing fails; one error line says so.
#include <cstddef>
#include <mutex>
#include <string>

#include "platform/NetEntries.h"

namespace platform {

class NetModule {
  public:
    // The module at `path`, loaded on the first call.
    explicit NetModule(std::string path);
    NetModule(const NetModule&) = delete;
    NetModule& operator=(const NetModule&) = delete;

    // The one the game's network and signature code uses, at ModulePath().
    static NetModule& Game();
    // TILEFALL_NET_MODULE when set, else tilefall-net.so beside the executable.
    static std::string ModulePath();

    const std::string& path() const { return path_; }
    // Whether the module is (now) loaded.
    bool Loaded();
    void Request(const NetRequest& request, NetReply& reply);
    bool Verify(const std::string& publicKeyBase64, const std::string& signatureBase64,
                const std::string& text);
    // Signs `text` with a key made for it alone; false (with `error` set) when it cannot.
    bool SignWithFreshKey(const std::string& text, std::string& signatureBase64, std::string& publicKeyBase64,
                          std::string& error);

  private:
    const NetEntries* Entries();
    void Load();

    std::string path_;
    std::once_flag once_;
    const NetEntries* entries_ = nullptr;
};

}  // namespace platform
