// A fixture with a screen canvas at the design size, so that a pixel is a unit, and fingers to touch it with.
#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace tidelark {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(std::array{rect.x, rect.y, rect.width, rect.height});
}

template <class Base>
class UiFixture : public Base {
protected:
    UiFixture() { Screen::setSize(Canvas::designSize); }
    ~UiFixture() override { Screen::setSize(Screen::DefaultSize); }

    /// Puts the template on the canvas and runs a frame.
    Handle<Node> show(std::string_view yaml) {
        if (!canvas) canvas = Node::create("Canvas")->addComponent<Canvas>();
        const auto root = instantiateYaml(yaml, canvas->node());
        this->runFrames();
        return root;
    }

    Handle<Node> find(std::string_view name) const { return canvas->node()->findDescendant(name); }
    template <class T = RectTransform>
    Handle<T> get(std::string_view name) const {
        return find(name)->template getComponent<T>();
    }
    /// Rounded, and counted from the top left of its parent.
    Rect placeOf(std::string_view name) const {
        Layout::update();
        const Rect outer = get(name)->parent()->rect(), inner = get(name)->rectInParent();
        return Rect::fromMinSize(glm::round(Vector2(inner.x - outer.x, outer.yMax() - inner.yMax())),
                                 glm::round(inner.size()));
    }

    void press(std::string_view name) { report(PointerInput::Phase::Down, get(name)->screenRect().center()); }
    void move(Vector2 way, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) report(PointerInput::Phase::Move, _finger + way / float(frames));
    }
    void release() { report(PointerInput::Phase::Up, _finger); }
    void tap(std::string_view name) {
        press(name);
        release();
    }
    void swipe(std::string_view name, Vector2 way) {
        press(name);
        move(way, 5);
        release();
    }

    Handle<Canvas> canvas;

private:
    void report(PointerInput::Phase phase, Vector2 position) {
        Input::report(PointerInput{phase, 0, _finger = position});
        this->runFrames();
    }

    Vector2 _finger{};
};

using UiTest = UiFixture<EngineTest>;

} // namespace tidelark
