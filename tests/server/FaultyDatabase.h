#pragma once
// A Database that passes every statement on to a real one, except that the first statement
// starting with `trigger` fails: by a thrown error, or on PostgreSQL by ending the connection's
// server process first (the connection is lost in the middle of the transaction).
#include "server/Database.h"

#include <atomic>
#include <memory>
#include <string>

namespace tilefall::test {

class FaultyDatabase : public server::Database {
  public:
    FaultyDatabase(std::unique_ptr<server::Database> inner, std::string trigger,
                   std::shared_ptr<std::atomic<bool>> armed)
        : inner_(std::move(inner)), trigger_(std::move(trigger)), armed_(std::move(armed)) {}

    std::string_view Engine() const override { return inner_->Engine(); }
    void Transact(const std::function<void(server::SqlSession&)>& work) override;

  private:
    std::unique_ptr<server::Database> inner_;
    std::string trigger_;
    std::shared_ptr<std::atomic<bool>> armed_;
};

}  // namespace tilefall::test
