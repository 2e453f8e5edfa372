// The steps that a journey can take. Any file under tools/drive adds one by defining it at namespace scope:
//
//     const Step tap("tap NODE", "Touches a control.", [](Journey& journey, const Arguments& arguments) { ... });
//
// In the pattern, lower-case words stand for themselves, UPPER-CASE words are arguments, and a [LAST] one is optional.
#pragma once

#include "tools/drive/journey.h"

namespace tidelark {

class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t size() const { return _words.size(); }
    const std::string& operator[](std::size_t index) const { return _words.at(index); }
    double number(std::size_t index) const;
    int integer(std::size_t index) const { return int(number(index)); }
    /// "on" or "off".
    bool flag(std::size_t index) const;

private:
    std::vector<std::string> _words;
};

class Step {
public:
    using Function = void (*)(Journey&, const Arguments&);

    Step(std::string_view pattern, std::string_view help, Function function);
    Step(const Step&) = delete;

    /// Runs the step whose pattern fits with the fewest arguments.
    static void run(Journey& journey, const std::vector<std::string>& words);
    /// A line for each step that starts with `verb`, or for all of them.
    static std::string help(std::string_view verb = {});

private:
    std::optional<Arguments> match(const std::vector<std::string>& words) const;

    std::vector<std::string> _pattern;
    std::string_view _help;
    Function _function;
};

} // namespace tidelark
