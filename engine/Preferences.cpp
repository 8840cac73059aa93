/*
 * Handles deletion, nested batches and the process-wide store, leaving lasting storage to the
 * backend hooks.
 */
#include "engine/Preferences.h"

#include "engine/MemoryPreferences.h"

namespace engine {

namespace {
std::shared_ptr<Preferences>& CurrentStore() {
    static std::shared_ptr<Preferences> store = std::make_shared<MemoryPreferences>();
    return store;
}
}  // namespace

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Remove(key);
}

void Preferences::DeleteAll() {
    values_.clear();
    RemoveAll();
}

void Preferences::BeginBatch() {
    if (batchDepth_++ == 0) BeginWrites();
}

void Preferences::CommitBatch() {
    // A commit without a matching begin is ignored, so the depth never drops below zero.
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0) CommitWrites();
}

Preferences& Preferences::Current() {
    return *CurrentStore();
}

void Preferences::SetCurrent(std::shared_ptr<Preferences> store) {
    // Null installs a fresh, empty in-memory store, so Current can always dereference.
    CurrentStore() = store ? std::move(store) : std::make_shared<MemoryPreferences>();
}

}  // namespace engine
