// Checks compiled in only where the build asks for them.
#pragma once

#include <source_location>
#include <string_view>

namespace tidelark::Tarsel::Asserts {

/// Logs an error when `value` is false. Call it through TARSEL_ASSERT.
void Assert(bool value, std::string_view msg = {}, std::source_location where = std::source_location::current());

} // namespace tidelark::Tarsel::Asserts

/// Without TARSEL_ASSERTS, not even the arguments are evaluated.
#ifdef TARSEL_ASSERTS
#define TARSEL_ASSERT(...) ::tidelark::Tarsel::Asserts::Assert(__VA_ARGS__)
#else
#define TARSEL_ASSERT(...) static_cast<void>(0)
#endif
