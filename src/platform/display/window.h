// The game's window: portrait, resizable, with an OpenGL ES 3 context that is current while it is open.
#pragma once

#include "platform/display/input_event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace tidelark {

class Window {
public:
    /// Without a size it is as large as a phone's screen, or as fits the desktop. Throws `DisplayUnavailable`.
    explicit Window(const std::string& title, std::optional<glm::ivec2> size = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 pixelSize() const;
    /// Everything since the last call. The list is good until the next.
    const std::vector<InputEvent>& pollEvents();
    /// Shows what was drawn, in step with the display where the driver can.
    void present();

    /// Raises the on-screen keyboard or input method, where there is one.
    void setTyping(bool typing);

private:
    void open(const std::string& title, std::optional<glm::ivec2> size);
    void close();
    void translate(const SDL_Event& event);
    void translateMouse(const SDL_Event& event);
    void translateFinger(const SDL_Event& event);
    void translateWindow(const SDL_Event& event);
    void cancelPointers();
    glm::vec2 toPixels(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::vector<InputEvent> _events;
    /// The system's id of each finger that is down, by pointer id.
    std::vector<std::optional<std::int64_t>> _fingers;
    bool _mouseDown = false;
};

/// The largest size of a phone's shape, up to 540×1170, that leaves room for a title bar on this desktop.
glm::ivec2 portraitSizeWithin(glm::ivec2 desktop);

} // namespace tidelark
