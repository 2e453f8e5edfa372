// For a step whose failure must not stop the flow that waits for it.
#pragma once

#include "engine/async/promise.h"
#include "platform/log.h"

namespace tidelark {

/// Resolves however `step` ends.
inline Task<> logFailure(const char* what, const Promise<>& step) {
    return step.catch_(noOwner, [what](const Error& error) { logWarning("{} failed: {}", what, error.toString()); });
}

} // namespace tidelark
