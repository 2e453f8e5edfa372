// For a process that runs several games, one a thread: their lines are told apart.
#pragma once

#include <string_view>

namespace tidelark {

/// Lines that this thread logs start with the tag, as "rival: warning: ...". Empty for none.
void setThreadLogTag(std::string_view tag);
/// "rival: ", or empty.
std::string_view threadLogPrefix();

} // namespace tidelark
