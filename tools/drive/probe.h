// What the driver can tell about the game's state, for `dump`, for waits and for the report of a failure.
// Any file under tools/drive adds a probe by defining it at namespace scope:
//
//     const Probe locks("locks", []() -> Probe::Values { return InputLockManager::instance()->heldLocks(); });
//
// `wait screen` reads "screens", and `wait state` reads "state".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tidelark {

class Probe {
public:
    using Values = std::vector<std::string>;
    using Function = Values (*)();

    Probe(std::string name, Function function);

    /// Nothing when there is no such probe, or what it looks at does not exist at the moment.
    static Values read(const std::string& name);
    static bool shows(const std::string& name, const std::string& value);
    static std::map<std::string, Values> readAll();
};

} // namespace tidelark
