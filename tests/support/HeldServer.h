#pragma once
// A local http source of the remote-configuration document that answers only once the test
// releases it: stands for a slow or hanging network.
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tilefall::test {

class HeldServer {
  public:
    explicit HeldServer(std::string body);
    ~HeldServer();
    HeldServer(const HeldServer&) = delete;
    HeldServer& operator=(const HeldServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
    // Blocks until `count` requests have arrived (and are being held).
    void WaitForRequests(int count);
    // Every held request, and every later one, gets the body.
    void Release();

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int requests_ = 0;
    bool released_ = false;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace tilefall::test
