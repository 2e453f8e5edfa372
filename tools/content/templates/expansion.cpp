/*
 * Turns a definition with parameters into plain YAML. expand first binds the arguments and
 * defaults to names, then walks the definition recursively through Expander::value, which drops
 * what a condition excludes, repeats elements that have an `each`, and fills in names. The bound
 * values are shared by the whole walk; a repetition adds its own names to them and takes them away
 * again. Names are looked up there first and then among the kit's values, so a parameter hides a
 * kit value of the same name.
 */
#include "tools/content/templates/expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace tidelark {
namespace {

std::vector<std::string> keysOf(const Yaml& map) {
    std::vector<std::string> keys;
    for (const Yaml& member : map) keys.push_back(member.key);
    return keys;
}

// Returns 0 unless the text begins with a letter; digits and underscores may follow. "target.show"
// gives 6.
size_t nameLength(std::string_view text) {
    if (text.empty() || !std::isalpha(uint8_t(text[0]))) return 0;
    return std::ranges::find_if(text, [](uint8_t letter) { return !std::isalnum(letter) && letter != '_'; }) -
           text.begin();
}

// Conditions arrive here already expanded and are compared as text, so "1" and "1.0" differ. A
// list or map holds when it has entries, and null does not hold.
bool holds(const Yaml& condition) {
    if (!condition.isScalar()) return condition.size() > 0;
    const std::string& text = condition.scalar;
    for (const std::string_view comparison : {" == ", " != "}) {
        const size_t at = text.find(comparison);
        // For "a != b" the sides differ (false) and the operator is not " == " (false); false ==
        // false makes the condition true.
        if (at != std::string::npos)
            return (text.substr(0, at) == text.substr(at + comparison.size())) == (comparison == " == ");
    }
    // Any other text counts as true, even "0".
    return !text.empty() && text != "false";
}

class Expander {
public:
    Expander(const Yaml& kitValues, std::shared_ptr<const std::string> origin)
        : _kitValues(kitValues), _origin(std::move(origin)) {}

    void bindParameters(const Yaml& parameters, const Yaml& arguments) {
        if (parameters && !parameters.isMap()) parameters.fail("params maps each name to its default");
        if (arguments && !arguments.isMap()) arguments.fail("with maps each parameter to its value");
        for (const Yaml& argument : arguments)
            if (!parameters.find(argument.key)) argument.failUnknown("parameter", argument.key, keysOf(parameters));
        // Binding goes in the order of `params`, so a default can use the parameters listed above
        // it.
        for (const Yaml& parameter : parameters) {
            const Yaml* argument = arguments.find(parameter.key);
            const bool required = parameter.scalar == "required";
            if (!argument && required) arguments.fail(fmt::format("the parameter '{}' is required", parameter.key));
            // An argument that is given but null falls back to the default. For a required
            // parameter there is no default, so the null itself is passed on.
            _values.set(parameter.key, argument && (*argument || required) ? *argument : value(parameter));
        }
    }

    Yaml value(const Yaml& written) {
        // Scalars leave early, since conditions and repetition exist only for maps and lists.
        if (written.isScalar()) return scalar(written);
        if (!isIncluded(written)) return blank(written, Yaml::Kind::Null);
        Yaml result = blank(written, written.kind);
        for (const Yaml& item : written) {
            if (written.isMap()) addMember(result, item);
            else if (item.find("each")) addRepeated(result, item);
            else addElement(result, item);
        }
        return result;
    }

private:
    Yaml blank(const Yaml& written, Yaml::Kind kind) const {
        return {.kind = kind, .quoted = written.quoted, .line = written.line, .file = _origin};
    }

    bool isIncluded(const Yaml& written) {
        const Yaml *needed = written.find("if"), *forbidden = written.find("unless");
        return (!needed || holds(value(*needed))) && (!forbidden || !holds(value(*forbidden)));
    }

    void addMember(Yaml& map, const Yaml& member) {
        // `define` is left out unexpanded, because each definition in it has parameters of its
        // own. applyUse reads it from the original document instead.
        for (const std::string_view handled : {"if", "unless", "each", "params", "define"})
            if (member.key == handled) return;
        Yaml expanded = value(member);
        // A member written empty stays (a component without settings); one that came out empty is left out.
        if (expanded || member.isNull()) map.set(interpolated(member.key, member), std::move(expanded));
    }

    void addElement(Yaml& list, const Yaml& element) {
        Yaml expanded = value(element);
        // A value that came from a parameter still carries the parameter's name as its key, which
        // has no place in a list.
        expanded.key.clear();
        if (expanded || element.isNull()) list.items.push_back(std::move(expanded));
    }

    void addRepeated(Yaml& list, const Yaml& element) {
        // `each: 3` repeats with index 0, 1, 2 and number 1, 2, 3. A list repeats once for each
        // entry, and null not at all.
        const Yaml each = value(element["each"]);
        const size_t count = each.isScalar() ? size_t(std::clamp<int64_t>(each.integer(), 0, 1000)) : each.size();
        const Yaml outerValues = _values;
        for (size_t index = 0; index < count; ++index) {
            _values.set("index", each.derived(Yaml::Kind::Scalar, fmt::to_string(index)));
            _values.set("number", each.derived(Yaml::Kind::Scalar, fmt::to_string(index + 1)));
            // This must be a copy: the calls to set below change `_values`, where the number comes
            // from.
            const Yaml item = each.isScalar() ? _values["number"] : each.items[index];
            _values.set("item", item);
            // For an entry such as {title: Play, cost: 5}, `$title` and `$cost` can be used
            // directly.
            if (item.isMap())
                for (const Yaml& member : item) _values.set(member.key, member);
            // The element's own `if` and `unless` are worked out anew each time, so `unless:
            // $index == 0` skips the first.
            addElement(list, element);
            // Restoring the copy also brings back an outer `$item` or parameter that this round
            // had hidden.
            _values = outerValues;
        }
    }

    Yaml scalar(const Yaml& written) const {
        const std::string_view text = written.scalar;
        // A scalar that is nothing but `$name` becomes the value itself, be it a list, a map or
        // null, and keeps the file it was written in. `$(name)` does not match here and always
        // yields text.
        if (text.size() > 1 && text[0] == '$' && nameLength(text.substr(1)) == text.size() - 1)
            return lookUp(text.substr(1), written);
        Yaml result = blank(written, Yaml::Kind::Scalar);
        result.scalar = interpolated(text, written);
        // "$target.show" names a node of whoever passed `target`.
        if (const size_t length = text.starts_with('$') ? nameLength(text.substr(1)) : 0) {
            const Yaml& leading = lookUp(text.substr(1, length), written);
            // The index is within the text, since a bare name has already returned above. With
            // `target` null, "$target.show" becomes null as a whole instead of ".show".
            if (leading.isNull() && text[length + 1] == '.') return blank(written, Yaml::Kind::Null);
            result.file = leading.file;
            result.line = leading.line;
        }
        return result;
    }

    std::string interpolated(std::string_view text, const Yaml& place) const {
        std::string result;
        for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
            result += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            const bool enclosed = text.starts_with('(');
            const size_t length = nameLength(text.substr(enclosed));
            // No name follows, so the dollar stands for itself: "$$" gives "$", and "$5" stays
            // "$5".
            if (length == 0) {
                result += '$';
                text.remove_prefix(text.starts_with('$'));
                continue;
            }
            const Yaml& parameter = lookUp(text.substr(enclosed, length), place);
            result += parameter.text("");
            // In "$(size)px" the name has 4 letters and the brackets add 2, which leaves "px". The
            // minimum covers a text that ends before the closing bracket.
            text.remove_prefix(std::min(text.size(), length + 2 * enclosed));
        }
        return result += text;
    }

    // The reference points into `_values` or the kit's values, so it must not be used after
    // `_values` has changed.
    const Yaml& lookUp(std::string_view name, const Yaml& place) const {
        if (const Yaml* own = _values.find(name)) return *own;
        if (const Yaml* shared = _kitValues.find(name)) return *shared;
        std::vector<std::string> known = keysOf(_values);
        std::ranges::copy(keysOf(_kitValues), std::back_inserter(known));
        place.failUnknown("parameter", name, known);
    }

    const Yaml& _kitValues;
    std::shared_ptr<const std::string> _origin;
    Yaml _values;
};

} // namespace

Yaml expand(const Yaml& definition, const Yaml& arguments, const Yaml& kitValues,
            const std::shared_ptr<const std::string>& origin) {
    Expander expander(kitValues, origin);
    expander.bindParameters(definition["params"], arguments);
    return expander.value(definition);
}

} // namespace tidelark
