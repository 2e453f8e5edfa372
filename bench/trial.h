// A measurement that needs a process of its own, because what ran before would warm its caches or add to its memory.
// `tidelark-bench --trial NAME` runs one by hand, and tells more on standard error.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tidelark {

class Trial {
public:
    using Readings = std::map<std::string, double>;
    using Arguments = std::vector<std::string>;
    using Function = Readings (*)(const Arguments&);

    /// Define it at namespace scope.
    Trial(std::string name, Function function);

    /// `log`, where given, receives what the trial wrote on standard error.
    Readings runInNewProcess(const Arguments& arguments = {}, std::string* log = nullptr) const;
    /// Runs it only the first time, so that several figures can share one run.
    double reading(const std::string& name) const;

    /// The new process's side: prints one "name value" line for each reading.
    static void runHere(const std::string& name, const Arguments& arguments);

private:
    std::string _name;
    mutable Readings _readings;
};

} // namespace tidelark
