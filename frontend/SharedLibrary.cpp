/*
 * Opens a library with the dynamic loader and keeps a message for the first thing that could not
 * be found.
 */
#include "frontend/SharedLibrary.h"

#include <dlfcn.h>

namespace tilefall {

SharedLibrary::SharedLibrary(const std::string& name) : name_(name) {
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) {
        // Read once into a variable, since dlerror clears its message when called.
        const char* why = dlerror();
        error_ = name + " (" + (why ? why : "not found") + ")";
    }
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::Symbol(const char* symbol) {
    void* found = handle_ ? dlsym(handle_, symbol) : nullptr;
    if (!found && handle_ && error_.empty()) error_ = std::string(symbol) + " in " + name_;
    return found;
}

}  // namespace tilefall
