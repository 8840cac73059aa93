#pragma once
// Pauses leak checking (in sanitizer builds) on this thread while alive. The display libraries
// SDL loads (D-Bus, X11 and its extensions, GL drivers) keep allocations for the life of the
// process and are unloaded before the leak check runs, so their frames cannot be named in
// suppressions: calls into them are wrapped in a pause. Never wrap our own code in one.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tilefall {

class LeakCheckPause {
  public:
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#else
    LeakCheckPause() {}
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace tilefall
