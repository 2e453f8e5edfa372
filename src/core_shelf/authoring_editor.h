// The game has no authoring editor of its own; the checks that only make sense while editing scenes test this.
#pragma once

namespace tidelark::Tarsel {

struct AuthoringEditor {
    /// True only in a tool that edits scenes and assets.
    // Process-wide, as the editor would be.
    static inline bool running = false;
};

} // namespace tidelark::Tarsel
