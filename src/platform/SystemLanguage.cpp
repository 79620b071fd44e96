/*
 * Takes the first of SDL's preferred locales, and frees the whole list on return.
 */
#include "platform/SystemLanguage.h"

#include <SDL.h>

#include <memory>

namespace platform {

std::string SystemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : "";
}

}  // namespace platform
