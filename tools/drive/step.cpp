/*
 * Keeps a list of every step defined in the program and finds the one that a line of a journey
 * means. Each step adds itself when it is constructed. Running tries all patterns and calls the
 * function of the best fit, or fails with the help of steps that share the first word.
 */
#include "tools/drive/step.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tidelark {
namespace {

// Built on first use, because steps are constructed at namespace scope in several files and the
// order between those is not fixed.
std::vector<const Step*>& allSteps() {
    static std::vector<const Step*> steps;
    return steps;
}

} // namespace

double Arguments::number(std::size_t index) const {
    const std::string& word = (*this)[index];
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end must be the string's closing null, so 12px is refused. The negated comparison also
    // refuses NaN, and the bound keeps the conversion in integer() within the range of int.
    if (error != std::errc() || *end || !(std::abs(number) < 1e9)) fail("'{}' is not a number", word);
    return number;
}

bool Arguments::flag(std::size_t index) const {
    const std::string& word = (*this)[index];
    if (word != "on" && word != "off") fail("'{}' is neither on nor off", word);
    return word == "on";
}

Step::Step(std::string_view pattern, std::string_view help, Function function)
    : _pattern(splitStep(pattern)), _help(help), _function(function) {
    allSteps().push_back(this);
}

std::optional<Arguments> Step::match(const std::vector<std::string>& words) const {
    // An optional last word lowers the minimum by one: a pattern of three words that ends in
    // [LAST] accepts two or three.
    const std::size_t required = _pattern.size() - _pattern.back().starts_with('[');
    if (words.size() < required || words.size() > _pattern.size()) return std::nullopt;

    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The first character decides: anything but a lower-case letter, the bracket included,
        // marks an argument.
        if (!std::islower(_pattern[i][0])) arguments.push_back(words[i]);
        else if (words[i] != _pattern[i]) return std::nullopt;
    }
    return Arguments(std::move(arguments));
}

// Expects at least one word, as the first is looked up when nothing fits.
void Step::run(Journey& journey, const std::vector<std::string>& words) {
    const Step* best = nullptr;
    std::optional<Arguments> bestArguments;
    for (const Step* step : allSteps()) {
        const std::optional<Arguments> arguments = step->match(words);
        // Fewer arguments mean that more words matched literally. On a tie the step registered
        // first stays.
        if (!arguments || (best && arguments->size() >= bestArguments->size())) continue;
        best = step;
        bestArguments = arguments;
    }
    if (best) return best->_function(journey, *bestArguments);

    const std::string similar = help(words[0]);
    if (similar.empty()) fail("there is no such step; --steps lists them");
    fail("there is no such step; these are like it:\n{}", similar);
}

std::string Step::help(std::string_view verb) {
    std::vector<std::string> lines;
    for (const Step* step : allSteps()) {
        if (verb.empty() || step->_pattern[0] == verb)
            lines.push_back(fmt::format("  {:<36} {}", fmt::to_string(fmt::join(step->_pattern, " ")), step->_help));
    }
    // Sorted because the order of registration depends on the order in which files are
    // initialised.
    std::ranges::sort(lines);
    return fmt::to_string(fmt::join(lines, "\n"));
}

} // namespace tidelark
