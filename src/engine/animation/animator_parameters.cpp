/*
 * Parses transition conditions from text and tests them against a flat list of named values.
 * Values and operands are all doubles, so a bool or trigger is simply tested for being zero or
 * not. Testing and clearing triggers are joined in one call, so that a trigger is used up only
 * when the whole set of conditions holds.
 */
#include "engine/animation/animator_parameters.h"

#include "engine/describe/describe.h"
#include "engine/strings/strings.h"

namespace tidelark {
namespace {

using Comparison = ParameterCondition::Comparison;

ParameterCondition parseCondition(const std::string& text) {
    constexpr std::pair<std::string_view, Comparison> signs[] = {
        {"==", Comparison::Equal}, {"!=", Comparison::NotEqual}, {"<", Comparison::Less}, {">", Comparison::Greater}};
    // The first sign that occurs in the text settles the comparison: "variant == 2" splits into
    // "variant" and 2. A text with the same sign twice, or without a number on the right, is
    // refused.
    for (const auto& [sign, comparison] : signs) {
        const std::vector<std::string> sides = split(text, sign);
        if (sides.size() == 1) continue;
        const auto operand = parseDouble(sides[1]);
        if (sides.size() > 2 || !operand) throw InvalidArgument(fmt::format("'{}' is not a condition", text));
        return {trim(sides[0]), comparison, *operand};
    }
    // No sign was found, so "!=" cannot be mistaken for a negation here. "!isReeling" becomes
    // isReeling == 0 through the default operand, and "hook" becomes hook != 0.
    if (text.starts_with('!')) return {trim(text.substr(1)), Comparison::Equal};
    return {text, Comparison::NotEqual};
}

} // namespace

DESCRIBE_ENUM(ParameterType, Bool, Int, Float, Trigger);

std::vector<ParameterCondition> ParameterCondition::parseAll(std::string_view text) {
    std::vector<ParameterCondition> conditions;
    // Empty parts are dropped, so an empty text gives no conditions, and tryConsume accepts an
    // empty list.
    for (const std::string& test : split(text, "&&", EmptyParts::Skip))
        conditions.push_back(parseCondition(trim(test)));
    return conditions;
}

void AnimatorParameters::declare(AnimationId id, ParameterType type, double value) {
    _entries.push_back({id, type, value});
}

std::size_t AnimatorParameters::indexOf(AnimationId id) const {
    // Gives the number of entries when the id is absent, which is what `has` tests for. If an id
    // was declared twice, the first entry is the one used.
    return std::size_t(std::ranges::find(_entries, id, &Entry::id) - _entries.begin());
}

void AnimatorParameters::set(AnimationId id, double value) {
    if (has(id)) _entries[indexOf(id)].value = value;
}

void AnimatorParameters::inherit(const AnimatorParameters& other) {
    for (const Entry& entry : other._entries) {
        // A trigger still pending in the old graph would otherwise set off a transition in the new
        // one. Ids unknown here are dropped by set.
        if (entry.type != ParameterType::Trigger) set(entry.id, entry.value);
    }
}

bool AnimatorParameters::holds(const ParameterCondition& condition) const {
    const double value = get(condition.parameter);
    switch (condition.comparison) {
    case Comparison::Equal: return value == condition.operand;
    case Comparison::NotEqual: return value != condition.operand;
    case Comparison::Less: return value < condition.operand;
    case Comparison::Greater: return value > condition.operand;
    }
    return false;
}

bool AnimatorParameters::tryConsume(const std::vector<ParameterCondition>& conditions) {
    // Nothing is cleared until every test has passed; a trigger must stay set while another
    // condition still fails.
    if (!std::ranges::all_of(conditions, [this](const auto& condition) { return holds(condition); })) return false;
    for (Entry& entry : _entries) {
        const bool tested = std::ranges::count(conditions, entry.id, &ParameterCondition::parameter) > 0;
        if (tested && entry.type == ParameterType::Trigger) entry.value = 0;
    }
    return true;
}

} // namespace tidelark
