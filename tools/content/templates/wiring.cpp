/*
 * Turns what is written for an event into a JSON array of wires, each naming a target, a member
 * and what to pass. WireCompiler::add descends through lists and maps, gathering modifiers on the
 * way, until it reaches a scalar call. addCall splits that into receivers, member and constant,
 * and addWire picks the overload and appends the wire. compileWires is the way in; it needs a
 * draft, and the receivers are looked up from the context's node, which must be set as well.
 */
#include "tools/content/templates/wiring.h"

#include "engine/describe/conversion.h"
#include "engine/strings/strings.h"
#include "tools/content/inspection.h"
#include "tools/content/templates/references.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

/// What a map says about the calls inside it.
struct Modifiers {
    float after = 0;
    Json when;
    // Unset means that the member gets the event's own argument, if it takes one.
    std::optional<Yaml> constant;
};

/// A method, a field to write or an event to raise.
struct Member {
    std::string name;
    // Null for a member that takes no argument.
    const Type* parameter = nullptr;
    const Method* method = nullptr;
    // Index among the methods of the same name, in the order in which findMethods gives them.
    int overload = 0;
};

// Methods hide a field of the same name. An event that carries an argument yields no member, so it
// cannot be raised from a wire.
std::vector<Member> membersNamed(const Type& type, const std::string& name) {
    std::vector<Member> members;
    for (const Method* method : type.findMethods(name))
        members.push_back({name, method->parameter, method, int(members.size())});
    const Field* field = members.empty() ? findWrittenField(type, name) : nullptr;
    // Uses the field's declared name, since the written one may lack the underscore.
    if (field && field->type->kind != TypeKind::Event) members.push_back({std::string(field->name), field->type});
    else if (field && !field->type->element) members.push_back({std::string(field->name)});
    return members;
}

// Targets with a method of that name come first; fields and events are looked at only when no
// target has one. Several owners are left to pickOnly.
DraftTarget ownerOf(const std::string& name, const std::vector<DraftTarget>& targets, const Yaml& written) {
    std::vector<DraftTarget> owners = targets;
    std::erase_if(owners, [&](const DraftTarget& target) { return target.type->findMethods(name).empty(); });
    if (owners.empty())
        std::ranges::copy_if(targets, std::back_inserter(owners),
                             [&](const DraftTarget& target) { return !membersNamed(*target.type, name).empty(); });
    if (!owners.empty()) return pickOnly(owners, written);

    std::vector<std::string> known;
    // The names to suggest include inherited methods, but not fields or events.
    for (const DraftTarget& target : targets)
        for (const Type* type = target.type; type; type = type->base)
            for (const Method& method : type->ownMethods) known.emplace_back(method.name);
    written.failUnknown("method", name, known);
}

class WireCompiler {
public:
    WireCompiler(const Type* argument, const CompileContext& context) : _argument(argument), _context(context) {}

    Json wires = Json::array();

    void add(const Yaml& written, const Modifiers& modifiers) {
        // A map's "call" may itself be a list or another map, so modifiers nest. List items are
        // guarded one by one, so each reports its own problem.
        if (written.isScalar()) addCall(written, modifiers);
        else if (written.isMap()) add(written["call"], modified(modifiers, written));
        else
            for (const Yaml& item : written) _context.problems.guard([&] { add(item, modifiers); });
    }

private:
    // Works on a copy, so siblings in a list do not see each other's modifiers. Delays add up,
    // while an inner 'arg' or 'when' replaces the outer one: after 0.4 around after 0.2 gives 0.6.
    Modifiers modified(Modifiers modifiers, const Yaml& written) const {
        written.allowOnly({"call", "after", "when", "arg"});
        modifiers.after += written["after"].number(0);
        if (const Yaml* constant = written.find("arg")) modifiers.constant = *constant;
        if (const Yaml* when = written.find("when")) {
            using enum TypeKind;
            // An event without an argument counts as Opaque and is refused below, which is why
            // _argument can be dereferenced afterwards.
            const TypeKind kind = _argument ? _argument->kind : Opaque;
            if (kind != Bool && kind != Integer && kind != Enum && kind != String)
                when->fail("'when' needs an event that passes a flag, a whole number, an enumeration or text");
            modifiers.when = ValueCompiler(_context).compile(*when, *_argument);
        }
        return modifiers;
    }

    void addCall(const Yaml& written, Modifiers modifiers) {
        std::string_view text = written.scalar;
        if (const size_t open = text.find('('); open != std::string_view::npos) {
            // In a YAML flow list an unquoted comma ends the item, which cuts off the closing
            // parenthesis.
            if (!text.ends_with(')')) written.fail("a call with a comma in it needs quotes");
            // For "Tabs.select(2)", open is 11 and the size 14, so one character is taken. Empty
            // parentheses keep a constant from an enclosing 'arg'.
            const std::string constant(text.substr(open + 1, text.size() - open - 2));
            if (!constant.empty()) modifiers.constant = written.derived(Yaml::Kind::Scalar, constant);
            text = text.substr(0, open);
        }
        // Searched after the parentheses are gone, so a dot in a constant such as 0.5 does not
        // split the call. Without a dot, npos + 1 wraps to 0 and the whole text is the name, with
        // root as receiver.
        const size_t dot = text.rfind('.');
        const std::string name(text.substr(dot + 1));
        // "A+B.show" makes one wire for A and one for B, or more when a call is negated.
        for (const std::string& receiver : split(dot == std::string_view::npos ? "root" : text.substr(0, dot), '+')) {
            const auto targets = findTargets(*_context.draft, trim(receiver), written, *_context.node);
            addWire(ownerOf(name, targets, written), name, modifiers, written);
        }
    }

    void addWire(const DraftTarget& target, const std::string& name, const Modifiers& modifiers, const Yaml& written) {
        const Member member = chooseOverload(membersNamed(*target.type, name), modifiers, written);
        if (member.method) _context.usage.noteCall(*member.method);
        Json wire = Json::object({{"target", target.number}, {"member", member.name}});
        // Overload 0, no delay and no condition are left out of the JSON.
        if (member.overload > 0) wire.set("overload", member.overload);
        if (modifiers.after > 0) wire.set("after", modifiers.after);
        if (!modifiers.when.isNull()) wire.set("when", modifiers.when);
        // A constant implies a parameter here, because chooseOverload refuses members without one.
        if (modifiers.constant && isNegation(*modifiers.constant, member)) return addNegated(wire, written);
        if (modifiers.constant)
            wire.set("constant", ValueCompiler(_context).compile(*modifiers.constant, *member.parameter, name));
        wires.append(std::move(wire));
    }

    static bool isNegation(const Yaml& constant, const Member& member) {
        return constant.scalar == "not" && member.parameter->kind == TypeKind::Bool;
    }

    // A wire can pass a constant but not invert a flag, so "not" becomes two wires: when true pass
    // false, when false pass true.
    void addNegated(Json wire, const Yaml& written) {
        if (!_argument || _argument->kind != TypeKind::Bool) written.fail("(not) needs an event that passes a flag");
        for (const bool flag : {true, false}) {
            wire.set("when", flag);
            wire.set("constant", !flag);
            wires.append(wire);
        }
    }

    // Expects at least one member, which ownerOf sees to. The highest score wins, and the first
    // overload wins a tie.
    Member chooseOverload(const std::vector<Member>& members, const Modifiers& modifiers, const Yaml& written) const {
        const auto fit = [&](const Member& member) {
            // With a constant: 0 without a parameter, 1 for a parameter that looks wrong, 2 for
            // one that suits. A poor match stays eligible, and compiling the constant then
            // decides.
            if (modifiers.constant) return member.parameter ? 1 + suits(*modifiers.constant, *member.parameter) : 0;
            if (!member.parameter) return 1;
            if (!_argument || !canConvert(*_argument, *member.parameter)) return 0;
            // Without a constant, the exact type beats a convertible one, which beats taking
            // nothing.
            return member.parameter == _argument ? 3 : 2;
        };
        const Member& best = *std::ranges::max_element(members, {}, fit);
        if (fit(best) > 0) return best;
        if (modifiers.constant) written.fail(best.name + " takes no argument");
        // The parameter is not null here: without a constant, a member that takes nothing scores 1
        // and was returned above.
        written.fail(fmt::format("{0} takes {1} but the event passes {2}; give a constant: {0}(...)", best.name,
                                 best.parameter->displayName(), _argument ? _argument->displayName() : "nothing"));
    }

    // The constant must read as a number exactly when the parameter is numeric, and as a flag
    // exactly when it is Bool. So "2" suits an Integer but not a String.
    static bool suits(const Yaml& constant, const Type& parameter) {
        const bool takesNumber = parameter.kind == TypeKind::Integer || parameter.kind == TypeKind::Float;
        return takesNumber == constant.tryNumber().has_value() &&
               (parameter.kind == TypeKind::Bool) == constant.tryBoolean().has_value();
    }

    const Type* _argument;
    const CompileContext& _context;
};

} // namespace

Json compileWires(const Yaml& written, const Type* argument, const CompileContext& context) {
    if (!context.draft) written.fail("a data asset cannot wire an event");
    WireCompiler compiler(argument, context);
    compiler.add(written, {});
    return std::move(compiler.wires);
}

} // namespace tidelark
