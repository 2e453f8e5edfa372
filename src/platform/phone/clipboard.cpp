#include "platform/phone/clipboard.h"

#include "platform/phone/desktop.h"

#include <SDL_clipboard.h>

namespace tidelark {
namespace {

class DesktopClipboard final : public Clipboard {
public:
    std::string text() const override {
        if (!isOnDesktop()) return _privateText;
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void setText(const std::string& text) override {
        if (isOnDesktop()) SDL_SetClipboardText(text.c_str());
        else _privateText = text;
    }

private:
    std::string _privateText;
};

} // namespace

std::unique_ptr<Clipboard> Clipboard::createDefault() {
    return std::make_unique<DesktopClipboard>();
}

} // namespace tidelark
