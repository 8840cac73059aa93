/*
 * Puts a session that can fail between the caller's work and the inner database's own session, so
 * that the thrown SqlError leaves through the inner Transact as a real failure would.
 */
#include "tests/server/FaultyDatabase.h"

#include "server/SqlError.h"

namespace tilefall::test {

namespace {

class FaultySession : public server::SqlSession {
  public:
    FaultySession(server::SqlSession& inner, std::string_view engine, const std::string& trigger,
                  std::atomic<bool>& armed)
        : inner_(inner), engine_(engine), trigger_(trigger), armed_(armed) {}

    server::SqlRows Run(std::string_view sql, const std::vector<server::SqlParam>& params) override {
        // The prefix is tested first, so other statements leave the flag set. The exchange clears
        // it in the same step, so a retry gets through.
        if (sql.starts_with(trigger_) && armed_.exchange(false)) {
            if (engine_ == "postgresql") inner_.Run("SELECT pg_terminate_backend(pg_backend_pid())");
            throw server::SqlError("the connection was lost");
        }
        return inner_.Run(sql, params);
    }

  private:
    server::SqlSession& inner_;
    std::string_view engine_;
    const std::string& trigger_;
    std::atomic<bool>& armed_;
};

}  // namespace

void FaultyDatabase::Transact(const std::function<void(server::SqlSession&)>& work) {
    inner_->Transact([&](server::SqlSession& sql) {
        FaultySession faulty(sql, inner_->Engine(), trigger_, *armed_);
        work(faulty);
    });
}

}  // namespace tilefall::test
