/*
 * Answers questions from the engine's type descriptions. describeType() builds its text from a
 * class's fields and methods, with defaults read out of a sample object. WiringUsage collects the
 * written fields and the calls noted during a build, and listUnwired() subtracts them from what
 * each noted class offers, so it should be asked after the units are compiled.
 */
#include "tools/content/inspection.h"

#include "engine/json/codec.h"
#include "engine/json/serializer.h"
#include "engine/scene/component.h"
#include "engine/strings/strings.h"
#include "tools/common/spelling.h"

#include <fmt/ranges.h>

namespace tidelark {
namespace {

using Names = std::vector<std::string>;

/// What a list, map or optional holds in the end.
const Type& innermost(const Type& type) {
    return type.container.size ? innermost(*type.element) : type;
}

bool isGroup(const Type& type) {
    return type.kind == TypeKind::Class && !JsonCodec::of(type);
}

std::string valuesOf(const Type& enumeration) {
    return fmt::to_string(fmt::join(enumeration.enumerators | std::views::transform(&Enumerator::name), " | "));
}

std::string defaultOf(const Field& field, const void* instance) {
    // A group shows no default of its own because its fields are printed below it with theirs.
    if (!instance || isGroup(*field.type) || field.type->kind == TypeKind::Opaque || field.type->element) return {};
    return " = " + writeJson(*field.type, field.in(instance)).toString();
}

std::string describeFields(const Type& type, const void* instance, size_t depth) {
    // Fields start at depth 1, so three levels are printed. The limit also ends the recursion for
    // a class that holds a list of itself.
    constexpr size_t deepest = 3;
    std::string text;
    for (const Field& field : type.fields()) {
        const Type& held = innermost(*field.type);
        text += fmt::format("{:{}}{}: {}{}", "", 2 * depth, field.name, field.type->displayName(),
                            defaultOf(field, instance));
        text += held.kind == TypeKind::Enum ? fmt::format("  ({})\n", valuesOf(held)) : "\n";
        // Defaults are read only from a group held directly. For one inside a container the sample
        // may have no element, so null is passed on and the defaults are left out.
        if (isGroup(held) && depth < deepest)
            text += describeFields(held, instance && &held == field.type ? field.in(instance) : nullptr, depth + 1);
    }
    return text;
}

// Goes from the class up through its bases and stops before `stopAt`; null takes the whole chain.
std::vector<const Method*> methodsOf(const Type& type, const Type* stopAt) {
    std::vector<const Method*> methods;
    for (const Type* owner = &type; owner && owner != stopAt; owner = owner->base)
        for (const Method& method : owner->ownMethods) methods.push_back(&method);
    return methods;
}

std::string signatureOf(const Method* method) {
    return fmt::format("{}({})", method->name, method->parameter ? method->parameter->displayName() : "");
}

// Records fields by dotted path: a `motion` object with `speed` 2 and an empty `targets` array
// gives `motion` and `motion.speed`. An empty array counts as not written.
void collectWritten(const Json& fields, const std::string& prefix, std::set<std::string>& written) {
    for (const auto& [name, value] : fields.members()) {
        if (value.isObject()) collectWritten(value, prefix + name + ".", written);
        if (!value.isArray() || value.size() > 0) written.insert(prefix + name);
    }
}

// Builds the same dotted paths as collectWritten(), so that listUnwired() can compare them as
// text. A list of events or handles counts as one name, and groups inside containers are not
// entered.
void collectFields(const Type& type, TypeKind kind, const std::string& prefix, Names& names) {
    for (const Field& field : type.fields()) {
        const std::string name = prefix + std::string(field.name);
        if (innermost(*field.type).kind == kind) names.push_back(name);
        else if (isGroup(*field.type)) collectFields(*field.type, kind, name + ".", names);
    }
}

std::string line(std::string_view heading, const Names& names) {
    return names.empty() ? "" : fmt::format("  {}: {}\n", heading, fmt::join(names, ", "));
}

} // namespace

std::string describeType(std::string_view name) {
    const Type* type = Type::find(name);
    if (!type) {
        Names known;
        for (const Type* other : Type::all()) known.push_back(other->name);
        throw InvalidArgument(fmt::format("unknown class '{}'{}", name, suggestion(name, known)));
    }
    if (type->kind == TypeKind::Enum) return fmt::format("{}: {}\n", name, valuesOf(*type));

    std::string text = type->name;
    for (const Type* base = type->base; base; base = base->base) text += " < " + base->name;
    // Held in a variable because describeFields() reads the defaults through its address.
    const RefBase sample = type->create ? type->create() : RefBase();
    Names methods;
    std::ranges::transform(methodsOf(*type, nullptr), std::back_inserter(methods), signatureOf);
    return text + "\n" + describeFields(*type, sample.address(), 1) + line("methods", methods);
}

void WiringUsage::noteComponent(const Type& type, const Json& fields) {
    // The lookup makes an entry even when no field is written, so listUnwired() still reports the
    // class. Uses of one class add up: a field written in one of them counts as written.
    collectWritten(fields, "", _writtenFields[&type]);
}

std::string WiringUsage::listUnwired(std::string_view filter) const {
    std::string text;
    for (const Type* type : Type::all()) {
        const auto written = _writtenFields.find(type);
        if (written == _writtenFields.end() || !containsText(type->name, filter)) continue;
        const auto unwritten = [&](TypeKind kind) {
            Names names;
            collectFields(*type, kind, "", names);
            std::erase_if(names, [&](const std::string& name) { return written->second.contains(name); });
            return names;
        };
        Names uncalled;
        // Stops before Component, whose own methods are not reported. Methods are compared by
        // address, so a call to an inherited one counts for each class that shares it.
        for (const Method* method : methodsOf(*type, &typeOf<Component>()))
            if (!_called.contains(method)) uncalled.push_back(signatureOf(method));
        const std::string lines = line("unwired events", unwritten(TypeKind::Event)) +
                                  line("uncalled methods", uncalled) +
                                  line("unset references", unwritten(TypeKind::Handle));
        if (!lines.empty()) text += type->name + "\n" + lines;
    }
    return text;
}

} // namespace tidelark
