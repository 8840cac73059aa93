#pragma once
// While it lives, no file of this process may grow or be written past `bytes`: the disk is full
// as far as SQLite can tell (works for root too, unlike file permissions).
#include <sys/resource.h>

namespace tilefall::test {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace tilefall::test
