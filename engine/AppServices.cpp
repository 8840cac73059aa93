/*
 * Holds the one process-wide services object, which is replaced but never left null.
 */
#include "engine/AppServices.h"

#include "engine/Engine.h"
#include "engine/HeadlessAppServices.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Created on first use, so it is ready whenever the first caller asks.
std::shared_ptr<AppServices>& Slot() {
    static std::shared_ptr<AppServices> services = std::make_shared<HeadlessAppServices>();
    return services;
}
}  // namespace

AppServices& AppServices::Current() {
    return *Slot();
}

// Null installs a fresh headless instance. The slot gives up its share of the old object, so don't
// keep references from Current across this call.
void AppServices::Set(std::shared_ptr<AppServices> services) {
    Slot() = services ? std::move(services) : std::make_shared<HeadlessAppServices>();
}

bool AppServices::BackKeyDown() const {
    return Engine::Instance().input().GetBackKeyDown();
}

void HeadlessAppServices::OpenURL(const std::string& url) {
    Log::Info("OpenURL: " + url);
    openedUrls.push_back(url);
}

}  // namespace engine
