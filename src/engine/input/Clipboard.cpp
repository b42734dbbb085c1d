/*
 * Uses SDL's clipboard while a window exists and a string of this process otherwise.
 */
#include "engine/input/Clipboard.h"

#include "engine/render/Display.h"

#include <SDL.h>

namespace {

std::string privateText;

} // namespace

std::string Clipboard::Text() {
    if (!Display::HasWindow())
        return privateText;
    // SDL allocates this text, so SDL_free releases it after the copy.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (Display::HasWindow())
        SDL_SetClipboardText(text.c_str());
    else
        privateText = text;
}
