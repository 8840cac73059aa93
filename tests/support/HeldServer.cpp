/*
 * Serves the body from a background thread, with one condition variable carrying both signals: a
 * request has arrived, for the test, and the answer is released, for the handler.
 */
#include "tests/support/HeldServer.h"

namespace tilefall::test {

HeldServer::HeldServer(std::string body) {
    server_.Get("/config", [this, body](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        requests_++;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        res.set_content(body, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

HeldServer::~HeldServer() {
    // Without this a held handler would wait forever and the server thread could not be joined.
    Release();
    server_.stop();
    thread_.join();
}

void HeldServer::WaitForRequests(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, count] { return requests_ >= count; });
}

void HeldServer::Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

}  // namespace tilefall::test
