// Holds an asset's counterpart on the graphics card. That is made at the first draw, so assets work with no context.
#pragma once

#include "platform/display/graphics_context.h"

#include <memory>

namespace tidelark {

class GpuCache {
public:
    struct Entry {
        virtual ~Entry() = default;
    };

    GpuCache() = default;
    // A copied asset gets a counterpart of its own.
    GpuCache(const GpuCache&) {}
    GpuCache& operator=(const GpuCache&) {
        clear();
        return *this;
    }

    /// The entry for the current context. Each cache is only ever asked for one type.
    template <class T, class... Args>
    T& get(const Args&... args) const {
        if (!isCurrent()) {
            _entry = std::make_unique<T>(args...);
            _generation = GraphicsContext::generation();
        }
        return static_cast<T&>(*_entry);
    }
    bool isCurrent() const { return _entry && _generation == GraphicsContext::generation(); }
    void clear() const { _entry.reset(); }

private:
    mutable std::unique_ptr<Entry> _entry;
    mutable unsigned _generation = 0;
};

} // namespace tidelark
