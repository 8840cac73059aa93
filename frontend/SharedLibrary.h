#pragma once
// A system library opened at run time instead of linked (the mixer, the picture codecs): loaded
// now, its symbols bound at once, kept only to this handle's lookups, and never unmapped (what it
// made may outlive the handle). The owner looks up its functions by name into typed pointers.
#include <string>

namespace tilefall {

class SharedLibrary {
  public:
    explicit SharedLibrary(const std::string& name);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // The library (with the loader's reason) or the first function not found; empty while all is well.
    const std::string& error() const { return error_; }

    // Points `function` at the library's `symbol`; false, with error() naming it, when missing.
    template <typename Function>
    bool Find(Function& function, const char* symbol) {
        function = reinterpret_cast<Function>(Symbol(symbol));
        return function != nullptr;
    }

  private:
    void* Symbol(const char* symbol);

    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace tilefall
