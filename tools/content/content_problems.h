// Collects the mistakes of one run, so that they can all be mended in one go.
#pragma once

#include "tools/common/yaml.h"

#include <set>

namespace tidelark {

class ContentProblems {
public:
    /// A kit part's mistake is met once for each use, and reported once.
    void add(const std::string& message, const std::string& note = {}) {
        if (_seen.insert(message).second) _messages.push_back(message + note);
    }

    /// Runs `work` and notes the SourceError that ends it, if any.
    void guard(auto&& work) {
        try {
            work();
        } catch (const SourceError& error) {
            add(error.what());
        }
    }

    bool empty() const { return _messages.empty(); }
    const std::vector<std::string>& messages() const { return _messages; }

private:
    std::set<std::string> _seen;
    std::vector<std::string> _messages;
};

} // namespace tidelark
