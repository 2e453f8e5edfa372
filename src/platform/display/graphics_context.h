// The process's one OpenGL ES 3 context: the window's while one is open, otherwise one that needs no display.
#pragma once

#include "platform/errors.h"

namespace tidelark {

/// Its message is one sentence for the player, saying what to do.
struct DisplayUnavailable : Exception {
    using Exception::Exception;
};

namespace GraphicsContext {

/// Makes sure that there is a current context, creating a surfaceless one if need be. Throws `DisplayUnavailable`.
void require();
/// Names the current context; 0 when there is none. Objects made under another number no longer exist.
unsigned generation();

/// For the window, when it has made its own context current and when it has destroyed it.
void adopted();
void lost();

} // namespace GraphicsContext

} // namespace tidelark
