/*
 * Plays an app store whose records live in the preferences store. A purchase is held in waiting_,
 * one at a time, until Confirm settles it according to the mode. A completed transaction enters
 * the unfinished list and stays there until Finish removes it, so Undelivered can still return it
 * after a restart. The constructor settles older pending purchases while the product list is still
 * empty, which is why Complete has to cope with unknown products.
 */
#include "platform/SandboxStore.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SecureRandom.h"

namespace platform {

namespace {

// A kept transaction is "product|transaction|receipt" (product ids hold no "|").
std::string Entry(const PurchaseResult& r) {
    return r.productId + "|" + r.transactionId + "|" + r.receipt;
}

// Everything after the second bar is the receipt. A pending entry has only two parts:
// "gems|sandbox-3-0a1b2c3d" leaves the receipt empty, and the oversized count passed to substr is
// cut at the end of the text. The state is not stored, so it keeps its default of failed until a
// caller sets it.
PurchaseResult FromEntry(const std::string& entry) {
    PurchaseResult r;
    const auto first = entry.find('|');
    const auto second = first == std::string::npos ? first : entry.find('|', first + 1);
    r.productId = entry.substr(0, first);
    if (first != std::string::npos) r.transactionId = entry.substr(first + 1, second - first - 1);
    if (second != std::string::npos) r.receipt = entry.substr(second + 1);
    return r;
}

void Append(const char* key, const std::string& entry) {
    auto& store = engine::Preferences::Current();
    std::vector<std::string> list = store.GetStringArray(key);
    list.push_back(entry);
    store.SetStringArray(key, list);
}

}  // namespace

// The pending and cancel modes leave the list as it is, so those purchases wait for a later run in
// another mode.
SandboxStore::SandboxStore(Mode mode) : mode_(mode) {
    auto& store = engine::Preferences::Current();
    const std::vector<std::string> pending = store.GetStringArray(kPendingKey);
    if (pending.empty() || mode_ == Mode::pending || mode_ == Mode::cancel) return;
    engine::Preferences::Batch batch(store);
    for (const std::string& entry : pending) {
        const PurchaseResult r = FromEntry(entry);
        if (mode_ == Mode::approve) {
            engine::Log::Info("store: the pending purchase " + r.transactionId + " of " + r.productId +
                              " has completed");
            // Keeps the transaction id given out when the purchase went pending. The result is not
            // needed here, because the purchase reaches the game through the unfinished list.
            Complete(r.productId, r.transactionId);
        } else {
            engine::Log::Info("store: the pending purchase " + r.transactionId + " of " + r.productId +
                              " was declined");
        }
    }
    // Cleared once all entries are handled, approved or declined; otherwise the next start would
    // complete the same purchases again.
    store.DeleteKey(kPendingKey);
}

std::optional<SandboxStore::Mode> SandboxStore::ParseMode(const std::string& text) {
    if (text == "approve") return Mode::approve;
    if (text == "decline") return Mode::decline;
    if (text == "cancel") return Mode::cancel;
    if (text == "pending") return Mode::pending;
    return std::nullopt;
}

// Replaces the whole list; when an id occurs twice, the later product wins.
void SandboxStore::SetProducts(const std::vector<StoreProduct>& products) {
    products_.clear();
    for (const StoreProduct& p : products) products_[p.id] = p;
}

std::string SandboxStore::LocalizedPrice(const std::string& productId) const {
    const auto it = products_.find(productId);
    return it == products_.end() ? std::string() : UsdPrice(it->second.priceUsd);
}

void SandboxStore::Purchase(const std::string& productId, Done done) {
    // A second purchase is refused at once and leaves the waiting one undisturbed.
    if (waiting_) {
        if (done) done({PurchaseState::failed, productId, {}, {}, "another purchase is waiting"});
        return;
    }
    // A bar in the id would shift the parts of a stored entry when FromEntry splits it.
    if (!products_.contains(productId) || productId.find('|') != std::string::npos) {
        engine::Log::Warning("store: unknown product " + productId);
        if (done) done({PurchaseState::failed, productId, {}, {}, "unknown product"});
        return;
    }
    // Set before onConfirm runs, since a handler that answers straight away calls Confirm, which
    // does nothing unless a purchase is waiting. Without a handler the purchase waits until
    // Confirm is called.
    waiting_ = Waiting{productId, std::move(done)};
    if (onConfirm) onConfirm(productId, LocalizedPrice(productId));
}

void SandboxStore::Confirm(bool accepted) {
    if (!waiting_) return;
    Waiting w = std::move(*waiting_);
    // Emptied before the callback at the end, so `done` may start another purchase without being
    // refused.
    waiting_.reset();
    // Cancelled is the starting state, which covers both a player who backs out and the cancel
    // mode.
    PurchaseResult r{PurchaseState::cancelled, w.productId, {}, {}, {}};
    if (accepted) {
        switch (mode_) {
            case Mode::approve:
                r = Complete(w.productId, NewTransactionId());
                break;
            case Mode::decline:
                r.state = PurchaseState::failed;
                r.message = "declined by the sandbox store";
                break;
            case Mode::cancel:
                break;
            case Mode::pending:
                r.state = PurchaseState::pending;
                r.transactionId = NewTransactionId();
                Append(kPendingKey, w.productId + "|" + r.transactionId);
                break;
        }
    }
    engine::Log::Info("store: purchase of " + w.productId + " " + ToString(r.state) +
                      (r.transactionId.empty() ? "" : " (" + r.transactionId + ")"));
    if (w.done) w.done(r);
}

// Records the transaction as unfinished first, then as owned if the product is a non-consumable.
// The owned list gets each id once, however often it is bought, while the unfinished list takes
// every transaction.
PurchaseResult SandboxStore::Complete(const std::string& productId, const std::string& transactionId) {
    PurchaseResult r{
        PurchaseState::completed, productId, transactionId, "sandbox-receipt:" + transactionId, {}};
    auto& store = engine::Preferences::Current();
    engine::Preferences::Batch batch(store);
    Append(kUnfinishedKey, Entry(r));
    const auto it = products_.find(productId);
    const bool owned = it != products_.end() && it->second.nonConsumable;
    // A product only known by an earlier run counts as owned when its name says so.
    if (owned || (it == products_.end() && productId.find("NoAds") != std::string::npos)) {
        std::vector<std::string> list = store.GetStringArray(kOwnedKey);
        if (std::find(list.begin(), list.end(), productId) == list.end()) Append(kOwnedKey, productId);
    }
    return r;
}

// An unknown transaction id matches no entry and leaves the list with the same contents.
void SandboxStore::Finish(const std::string& transactionId) {
    auto& store = engine::Preferences::Current();
    std::vector<std::string> list = store.GetStringArray(kUnfinishedKey);
    std::erase_if(list, [&](const std::string& e) { return FromEntry(e).transactionId == transactionId; });
    store.SetStringArray(kUnfinishedKey, list);
}

std::vector<PurchaseResult> SandboxStore::Undelivered() const {
    std::vector<PurchaseResult> result;
    for (const std::string& entry : engine::Preferences::Current().GetStringArray(kUnfinishedKey)) {
        PurchaseResult r = FromEntry(entry);
        // Only Complete adds to this list, so completed is the right state for every entry.
        r.state = PurchaseState::completed;
        result.push_back(r);
    }
    return result;
}

std::vector<std::string> SandboxStore::Owned() const {
    return engine::Preferences::Current().GetStringArray(kOwnedKey);
}

// With a stored counter of 6 and the random bytes 0a 1b 2c 3d the id is "sandbox-7-0a1b2c3d". The
// random part makes a repeated id unlikely should the counter ever start over.
std::string SandboxStore::NewTransactionId() {
    auto& store = engine::Preferences::Current();
    const int n = store.GetInt(kCounterKey) + 1;
    store.SetInt(kCounterKey, n);
    std::array<std::uint8_t, 4> bytes{};
    engine::SecureRandom::Fill(bytes);
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x%02x%02x%02x", bytes[0], bytes[1], bytes[2], bytes[3]);
    return "sandbox-" + std::to_string(n) + "-" + hex.data();
}

}  // namespace platform
