#pragma once
// Whether the internet can be reached, as far as the device knows. "Online" means only that the
// device does not report the internet as unreachable; answering never waits for the network.
namespace platform {

class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual bool Online() = 0;
};

// A fixed answer: for tests and for tools that must not depend on the network.
class FixedReachability : public Reachability {
  public:
    explicit FixedReachability(bool online) : online_(online) {}
    bool Online() override { return online_; }
    void SetOnline(bool online) { online_ = online; }

  private:
    bool online_;
};

}  // namespace platform
