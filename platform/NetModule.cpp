/*
 * Opens the network module once and forwards requests, signature checks and signing through the
 * table of function pointers it returns. The forwarders reach the table through Entries, which
 * runs Load on the first call and makes other first callers wait for it. A failed load leaves the
 * pointer null, and each forwarder then answers with its own kind of failure.
 */
#include "platform/NetModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <utility>

#include "engine/DataFolders.h"
#include "engine/Log.h"

namespace platform {

NetModule::NetModule(std::string path) : path_(std::move(path)) {}

NetModule& NetModule::Game() {
    static NetModule game(ModulePath());
    return game;
}

std::string NetModule::ModulePath() {
    if (const char* path = std::getenv("TILEFALL_NET_MODULE"); path && *path) return path;
    return (engine::DataFolders::ExecutableFolder() / kNetModuleFile).string();
}

const NetEntries* NetModule::Entries() {
    // A failed Load still returns normally, so call_once counts it as done and the load is not
    // tried again.
    std::call_once(once_, [this] { Load(); });
    return entries_;
}

void NetModule::Load() {
    // Kept loaded for the process: OpenSSL is not made to be unloaded and loaded again.
    void* module = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    auto entries = module ? reinterpret_cast<NetEntriesFunction>(dlsym(module, kNetEntriesSymbol)) : nullptr;
    const NetEntries* table = entries ? entries() : nullptr;
    // The version is compared before the table is kept, so that function pointers of another
    // layout are not called.
    if (!table || table->version != kNetEntriesVersion) {
        // dlerror has text when dlopen or dlsym failed; null means the fault lies in the table
        // itself.
        const char* why = dlerror();
        engine::Log::Error("net: cannot load the network module " + path_ + " (" +
                           (why     ? why
                            : table ? "another version"
                                    : "no entry point") +
                           "); no request leaves the game and no signature is accepted");
        return;
    }
    engine::Log::Info("net: loaded the network module " + path_);
    entries_ = table;
}

bool NetModule::Loaded() {
    return Entries() != nullptr;
}

void NetModule::Request(const NetRequest& request, NetReply& reply) {
    if (const NetEntries* entries = Entries()) return entries->request(request, reply);
    reply.Fail(NetFailure::Connection, "no network module");
}

bool NetModule::Verify(const std::string& publicKeyBase64, const std::string& signatureBase64,
                       const std::string& text) {
    // A zero inside either text would cut it short: no base64 holds one.
    if (publicKeyBase64.find('\0') != std::string::npos || signatureBase64.find('\0') != std::string::npos)
        return false;
    const NetEntries* entries = Entries();
    // The text goes with its length, so unlike the base64 arguments it may hold zeros.
    return entries &&
           entries->verify(publicKeyBase64.c_str(), signatureBase64.c_str(), text.data(), text.size());
}

bool NetModule::SignWithFreshKey(const std::string& text, std::string& signatureBase64,
                                 std::string& publicKeyBase64, std::string& error) {
    const NetEntries* entries = Entries();
    if (!entries) {
        error = "no network module";
        return false;
    }
    // Base64 turns 64 bytes into 88 characters and 32 bytes into 44, each plus the closing zero.
    char signature[kNetSignatureText] = {};
    char key[kNetPublicKeyText] = {};
    if (!entries->signWithFreshKey(text.data(), text.size(), signature, key)) {
        error = "no signing key could be made";
        return false;
    }
    signatureBase64 = signature;
    publicKeyBase64 = key;
    return true;
}

}  // namespace platform
