#pragma once
// A store for trying purchases out on a desktop (TILEFALL_TEST_STORE=approve|decline|cancel|
// pending): each purchase shows the game's confirmation card; buying then completes it, has it
// declined, cancelled, or leaves it pending. What a real store keeps on its side is kept in the
// preferences store, so it survives restarts: the transactions completed and not yet finished,
// the pending ones and the owned non-consumables. A pending purchase completes at the next start
// when the store approves, and is dropped when it declines.
#include <map>
#include <optional>
#include <string>

#include "platform/Store.h"

namespace platform {

class SandboxStore final : public Store {
  public:
    enum class Mode { approve, decline, cancel, pending };
    static constexpr const char* kUnfinishedKey = "sandboxStore_unfinished";
    static constexpr const char* kPendingKey = "sandboxStore_pending";
    static constexpr const char* kOwnedKey = "sandboxStore_owned";
    static constexpr const char* kCounterKey = "sandboxStore_counter";

    // Settles the purchases left pending by an earlier run as this mode says.
    explicit SandboxStore(Mode mode);
    // "approve", "decline", "cancel" or "pending"; nothing for anything else.
    static std::optional<Mode> ParseMode(const std::string& text);

    bool Available() const override { return true; }
    void SetProducts(const std::vector<StoreProduct>& products) override;
    std::string LocalizedPrice(const std::string& productId) const override;
    void Purchase(const std::string& productId, Done done) override;
    void Finish(const std::string& transactionId) override;
    std::vector<PurchaseResult> Undelivered() const override;
    std::vector<std::string> Owned() const override;
    bool AwaitingConfirmation() const override { return waiting_.has_value(); }
    void Confirm(bool accepted) override;

  private:
    struct Waiting {
        std::string productId;
        Done done;
    };
    PurchaseResult Complete(const std::string& productId, const std::string& transactionId);
    std::string NewTransactionId();

    Mode mode_;
    std::map<std::string, StoreProduct> products_;
    std::optional<Waiting> waiting_;
};

}  // namespace platform
