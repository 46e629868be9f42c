/*
 * Passes clipboard text and web addresses on to SDL while a real video driver is running.
 */
#include "engine/window/desktop.h"

#include <SDL.h>

namespace cr {
namespace {

// SDL names no driver until its video is initialised, and offscreen drawing has no desktop either.
bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

void SetClipboardText(const std::string& text) {
    if (HasDesktop()) {
        SDL_SetClipboardText(text.c_str());
    }
}

bool OpenWebAddress(const std::string& address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    return isWeb && HasDesktop() && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace cr
