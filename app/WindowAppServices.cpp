/*
 * Passes the game's device requests on to SDL and the system's link opener; built without SDL,
 * clipboard and quit do nothing.
 */
#include "app/WindowAppServices.h"

#ifdef TILEFALL_WITH_SDL
#include <SDL.h>
#endif

#include "engine/Log.h"
#include "platform/WebLink.h"
#include "platform/XdgOpen.h"

namespace tilefall {

void WindowAppServices::OpenURL(const std::string& url) {
    // Only web addresses: the address comes from configuration and goes to the system's opener,
    // as xdg-open's one argument (no shell).
    if (!platform::WebLink::IsWebAddress(url)) {
        engine::Log::Warning("not opening a link that is no web address");
        return;
    }
    platform::XdgOpen::Open(url);
}

void WindowAppServices::SetClipboardText(const std::string& text) {
#ifdef TILEFALL_WITH_SDL
    // SDL reports failure with a nonzero result; the game goes on with just a warning.
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::Warning(std::string("the clipboard cannot be set: ") + SDL_GetError());
#else
    (void)text;
#endif
}

void WindowAppServices::Quit() {
#ifdef TILEFALL_WITH_SDL
    // Only queues the event, so the program ends when the event loop reads it, not inside this
    // call.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
#endif
}

void WindowAppServices::SetSleepTimeout(int timeout) {
    // Stored in either build, since sleepTimeout() answers from it.
    sleep_ = timeout;
#ifdef TILEFALL_WITH_SDL
    // Any value other than NeverSleep lets the screen saver run again.
    if (timeout == engine::SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
#endif
}

}  // namespace tilefall
