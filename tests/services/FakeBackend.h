#pragma once
// A small stand-in for the game's backend in the tests of the client side: the calls of the
// contract on a local port, kept in memory, with what the test sets (levels, balance, rewards)
// and what the game sent (the calls by path).
#include <httplib.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace tilefall::test {

class FakeBackend {
  public:
    FakeBackend();
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // What the server holds (set before the game asks).
    void SetLevel(const std::string& language, int level);
    int Level(const std::string& language);
    void SetBalance(int cn);
    int Balance();
    // The account's own code, and the codes of other accounts that may be redeemed.
    std::string code = "K7P2QX";
    std::vector<std::string> friendCodes{"FRND23"};
    int reward = 70;
    // Every call answers 503 while set.
    bool unavailable = false;

    int Calls(const std::string& path);
    std::vector<nlohmann::json> Bodies(const std::string& path);

  private:
    void Answer(const httplib::Request& req, httplib::Response& res);
    std::mutex mutex_;
    std::map<std::string, int> levels_;
    int balance_ = 0;
    bool redeemed_ = false;
    std::map<std::string, std::vector<nlohmann::json>> calls_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace tilefall::test
