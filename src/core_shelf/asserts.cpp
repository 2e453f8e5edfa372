/*
 * Logs a failed check with the caller's file and line, then returns, so the caller carries on.
 */
#include "core_shelf/asserts.h"

#include "platform/log.h"

namespace tidelark::Tarsel {

void Asserts::Assert(bool value, std::string_view msg, std::source_location where) {
    if (value) return;
    logError("assertion failed @ {} ({}){}{}", where.file_name(), where.line(), msg.empty() ? "" : "\nmessage: ", msg);
}

} // namespace tidelark::Tarsel
