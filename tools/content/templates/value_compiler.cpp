/*
 * Compiles written YAML values to JSON according to the described type of the field. For a
 * component, compileComponent merges its layers from the oldest to the newest and compiles the
 * result; compile then chooses by the kind of type and is entered again for the values inside.
 * Where the game's own reader has rules, the value is read into a throwaway object and any
 * objection is reported at the place where it was written. The context supplies the catalogue, the
 * draft and the node from which names are looked up.
 */
#include "tools/content/templates/value_compiler.h"

#include "engine/content/content_reader.h"
#include "engine/json/codec.h"
#include "engine/json/serializer.h"
#include "engine/math/color.h"
#include "engine/render/property_block.h"
#include "engine/strings/strings.h"
#include "tools/content/content_catalog.h"
#include "tools/content/templates/references.h"
#include "tools/content/templates/wiring.h"

namespace tidelark {
namespace {

const Field& fieldOf(const Type& type, std::string_view name, const Yaml& written) {
    if (const Field* field = findWrittenField(type, name)) return *field;
    std::vector<std::string> known;
    for (const Field& field : type.fields()) known.emplace_back(field.name);
    written.failUnknown(type.name + " field", name, known);
}

/// What the game's own reader has against `json`, or nothing.
std::string objectionTo(const Json& json, const Type& type) try {
    // The object is created just for this call and discarded with it; what counts is whether
    // reading throws.
    readJson(json, type, type.create().address());
    return {};
} catch (const std::exception& error) {
    return error.what();
}

Json checked(Json json, const Type& type, const Yaml& written) {
    if (const std::string objection = objectionTo(json, type); !objection.empty()) written.fail(objection);
    return json;
}

Json enumerator(const Yaml& written, const Type& type) {
    // A number is passed on as it stands, without a look at the names.
    if (const auto number = written.tryInteger()) return *number;
    if (type.findEnumerator(written.text())) return written.text();
    const auto loosely = [](std::string_view name) { return toLower(replaceAll(replaceAll(name, "-", ""), "_", "")); };
    std::vector<std::string> known;
    for (const Enumerator& value : type.enumerators) {
        // "top-left", "TOP_LEFT" and "TopLeft" all come down to "topleft". The name from the type
        // is returned, so the JSON has its exact spelling.
        if (loosely(value.name) == loosely(written.text())) return value.name;
        known.emplace_back(value.name);
    }
    written.failUnknown(type.name, written.text(), known);
}

void appendAll(Yaml& list, const Yaml& more) {
    // A list gives its items, a single value becomes one item, and null adds nothing.
    if (more.isList()) std::ranges::copy(more.items, std::back_inserter(list.items));
    else if (more) list.items.push_back(more);
}

/// "field+" adds to a list, and "field=" replaces what would otherwise be merged.
void mergeFields(Yaml& merged, const Yaml& layer, const Type& type, ContentProblems& problems) {
    for (const Yaml& member : layer) {
        problems.guard([&] {
            const bool adds = member.key.ends_with('+'), replaces = member.key.ends_with('=');
            // One character is cut off when there is a suffix: "items+" looks up "items". Results
            // are stored under field.name, so `speed` and `_speed` meet in the same entry.
            const Field& field = fieldOf(type, member.key.substr(0, member.key.size() - (adds || replaces)), member);
            const TypeKind kind = field.type->kind;
            // Forgetting the earlier value is all that "field=" needs, since every merge below
            // starts from it.
            Yaml* earlier = replaces ? nullptr : merged.find(field.name);
            // Events gather their wires even without a '+'. With [a, b] from an earlier layer,
            // `items+: c` gives [a, b, c].
            if (earlier && (adds || kind == TypeKind::Event)) {
                Yaml joined = member.derived(Yaml::Kind::List);
                appendAll(joined, *earlier);
                appendAll(joined, member);
                merged.set(std::string(field.name), std::move(joined));
            } else if (kind == TypeKind::Class && member.isMap() && !field.type->fields().empty()) {
                // The nested map is built up member by member even when there is nothing to merge
                // with, so that suffixes inside it are resolved too.
                if (!earlier || !earlier->isMap())
                    earlier = &merged.set(std::string(field.name), member.derived(Yaml::Kind::Map));
                mergeFields(*earlier, member, *field.type, problems);
            } else if ((kind == TypeKind::Map || field.type == &typeOf<PropertyBlock>()) && earlier && member.isMap()) {
                // Entries with new keys are added, those with the same key replaced, and the rest
                // of the earlier map stays.
                for (const Yaml& entry : member) earlier->set(entry.key, entry);
            } else {
                // Anything else replaces the earlier value, including a list without '+'.
                merged.set(std::string(field.name), member);
            }
        });
    }
}

/// `Image: panel` sets the first field that the class lists.
Yaml asFields(const Yaml& layer, const Type& type) {
    if (layer.isMap() || layer.isNull()) return layer;
    // A class that adds no fields passes the value on to its base.
    if (type.ownFields.empty()) return asFields(layer, *type.base);
    Yaml fields = layer.derived(Yaml::Kind::Map);
    fields.set(std::string(type.ownFields[0].name), layer);
    return fields;
}

} // namespace

// A private field such as `_speed` can be written as `speed`; an exact match goes first.
const Field* findWrittenField(const Type& type, std::string_view name) {
    const Field* exact = type.findField(name);
    return exact ? exact : type.findField(fmt::format("_{}", name));
}

Json ValueCompiler::compileComponent(const DraftComponent& component) const {
    Yaml merged{.kind = Yaml::Kind::Map};
    // The order matters: a later layer overrides an earlier one. All are read as the component's
    // final class, even those written for its base.
    for (const Yaml& layer : component.layers)
        mergeFields(merged, asFields(layer, *component.type), *component.type, _context.problems);
    return fields(merged, *component.type);
}

Json ValueCompiler::compile(const Yaml& written, const Type& type, std::string_view name) const {
    if (written.isNull()) return nullptr;
    switch (type.kind) {
    case TypeKind::Bool: return written.boolean();
    // The reader of the game decides whether the number fits this type.
    case TypeKind::Integer: return checked(written.integer(), type, written);
    case TypeKind::Float: return checked(written.tryNumber().value_or(written.number()), type, written);
    case TypeKind::String:
        // The field's name is handed down through optionals, lists and maps, so the keys in a list
        // of texts are checked as well.
        if (containsText(name, "locKey") || containsText(name, "LocKey")) _context.catalog.checkTextKey(written);
        return written.text();
    case TypeKind::Enum: return enumerator(written, type);
    case TypeKind::Class: return record(written, type);
    case TypeKind::Optional: return compile(written, *type.element, name);
    case TypeKind::List:
    case TypeKind::Set: return elements(written, type, name);
    case TypeKind::Map: return map(written, type, name);
    case TypeKind::Ref: return owned(written, *type.element);
    case TypeKind::Handle: return handle(written, type);
    case TypeKind::Event: return compileWires(written, type.element, _context);
    case TypeKind::Opaque: break;
    }
    written.fail(type.name + " has no DESCRIBE, so it cannot be written here");
}

Json ValueCompiler::record(const Yaml& written, const Type& type) const {
    if (&type == &typeOf<PropertyBlock>()) return shaderProperties(written);
    const JsonCodec* codec = JsonCodec::of(type);
    // The type's own reader takes over for anything but a map, and for maps too when no fields are
    // described.
    if (codec && codec->read && (!written.isMap() || type.fields().empty())) return shorthand(written, type);
    if (written.isMap()) return fields(written, type);
    // A single value counts as a list of one and sets the first field. For fields x, y and z, [1,
    // 2] sets x and y and leaves z out.
    const auto values = written.isList() ? written.items : std::vector{written};
    if (values.size() > type.fields().size())
        written.fail(fmt::format("expected the fields of {}, by name or as a list in their order", type.name));
    Yaml named = written.derived(Yaml::Kind::Map);
    for (size_t index = 0; index < values.size(); ++index)
        named.set(std::string(type.fields()[index].name), values[index]);
    return fields(named, type);
}

Json ValueCompiler::fields(const Yaml& written, const Type& type) const {
    Json json = Json::object();
    for (const Yaml& member : written) {
        _context.problems.guard([&] {
            const Field& field = fieldOf(type, member.key, member);
            // A null member is left out of the JSON altogether, though its name must still be that
            // of a field.
            if (member) json.set(field.name, compile(member, *field.type, field.name));
        });
    }
    return json;
}

Json ValueCompiler::shorthand(const Yaml& written, const Type& type) const {
    Json plain = Json::parse(written.toJson());
    // Free JSON is returned before colours are resolved, so a word that happens to be a colour's
    // name stays as written.
    if (&type == &typeOf<Json>() || &type == &typeOf<RawJson>()) return plain;
    // Only the type's reader knows whether a word in its shorthand is a colour.
    Json colored = Json::parse(withColorsResolved(written).toJson());
    // The version with colours is tried first. If the reader refuses it, the text as written gets
    // its chance below, and the message is about that one.
    if (objectionTo(colored, type).empty()) return colored;
    if (written.isScalar() && (&type == &typeOf<Color>() || &type == &typeOf<Color32>())) {
        std::vector<std::string> known;
        for (const Yaml& color : _context.catalog.colors()) known.push_back(color.key);
        written.failUnknown("colour", written.text(), known);
    }
    return checked(plain, type, written);
}

Json ValueCompiler::shaderProperties(const Yaml& written) const {
    // Textures are looked up in the catalogue instead of being loaded, since they may lie in a bundle.
    const Yaml all = withColorsResolved(written);
    // Textures are taken out of this copy, which the reader then checks. The loop runs over `all`,
    // so removing entries does not disturb it, and the result still has the textures.
    Yaml numbers = all;
    for (const Yaml& value : all) {
        // Text that is no number, no boolean and no '#' colour is a texture. Colours must be
        // resolved before this, or their names would be looked up as textures.
        if (!value.isScalar() || value.tryNumber() || value.tryBoolean() || value.scalar.starts_with('#')) continue;
        _context.catalog.checkAsset(value, typeOf<Texture>(), _context.bundle);
        numbers.take(value.key);
    }
    checked(Json::parse(numbers.toJson()), typeOf<PropertyBlock>(), written);
    return Json::parse(all.toJson());
}

Yaml ValueCompiler::withColorsResolved(Yaml written) const {
    for (Yaml& item : written.items) item = withColorsResolved(std::move(item));
    if (!written.isScalar() || written.scalar.empty()) return written;
    const auto pieces = split(written.scalar, '/');
    const Yaml* named = _context.catalog.colors().find(pieces[0]);
    const auto opacity = pieces.size() == 2 ? parseFloat(pieces[1]) : std::nullopt;
    // A path such as "Row/Icon" leaves here unchanged, since "Row" is no colour in the catalogue
    // and "Icon" is no number.
    if (!named && !opacity) return written;
    // "accent/0.5" becomes the colour named accent at half opacity; without a second piece the
    // colour keeps its own alpha. "icons/2" gets this far, but "icons" is no colour and the text
    // stays.
    if (const auto color = parseHtmlColor(named ? named->text() : pieces[0]))
        written.scalar = toHtmlColor(color->withAlpha(opacity.value_or(color->a)));
    return written;
}

Json ValueCompiler::elements(const Yaml& written, const Type& type, std::string_view name) const {
    Json json = Json::array();
    // A single value is treated as a list of one.
    for (const Yaml& item : written.isList() ? written.items : std::vector{written}) {
        if (type.element->kind == TypeKind::Handle && item.scalar.ends_with("/*") && _context.draft) {
            const std::string_view path = std::string_view(item.scalar).substr(0, item.scalar.size() - 2);
            for (const auto& child : _context.draft->findNode(path, item, *_context.node).children)
                if (!child->isSlot) json.append(pickReferent(targetsOn(*child), *type.element, item).number);
        } else {
            _context.problems.guard([&] { json.append(compile(item, *type.element, name)); });
        }
    }
    return json;
}

Json ValueCompiler::map(const Yaml& written, const Type& type, std::string_view name) const {
    if (!written.isMap()) written.fail("expected a " + type.displayName());
    Json json = Json::object();
    for (const Yaml& entry : written) {
        _context.problems.guard([&] {
            // The key is compiled like a value, so an enum key gets its exact name. JSON keys are
            // text, so a number such as 3 becomes "3".
            const Json key = compile(entry.derived(Yaml::Kind::Scalar, entry.key), *type.key);
            json.set(key.isString() ? key.asString() : key.toString(), compile(entry, *type.element, name));
        });
    }
    return json;
}

/// An asset by its path, or an object written in place: its fields, or `Class: {fields}` for a subclass.
Json ValueCompiler::owned(const Yaml& written, const Type& declared) const {
    if (written.isScalar() && isAssetType(declared)) {
        _context.catalog.checkAsset(written, declared, _context.bundle);
        return written.text();
    }
    // {Heal: {amount: 5}} names the class Heal, unless the declared class has a field of that
    // name. {amount: 5} starts with a small letter and holds fields of the declared class.
    const bool namesClass = written.isMap() && written.size() == 1 && std::isupper(uint8_t(written.items[0].key[0])) &&
                            !findWrittenField(declared, written.items[0].key);
    const Type* actual = namesClass ? Type::find(written.items[0].key) : &declared;
    if (actual && !actual->derivesFrom(declared))
        written.fail(
            fmt::format("{} is not a {}, or its DESCRIBE does not name its base", actual->name, declared.name));
    if (!actual) {
        std::vector<std::string> known;
        for (const Type* type : Type::all())
            if (type->derivesFrom(declared)) known.push_back(type->name);
        written.failUnknown("kind of " + declared.name, written.items[0].key, known);
    }
    if (!actual->create) written.fail(actual->name + " is abstract or has no DESCRIBE, so it cannot be written here");
    // No class name is written when the declared class itself is meant.
    if (!namesClass) return record(written, declared);
    Json json = written.items[0] ? record(written.items[0], *actual) : Json::object();
    // A shorthand may have come out as a number, text or list, which has no room for the class
    // name.
    if (!json.isObject()) written.fail("expected the fields of " + actual->name);
    json.set(jsonClassMember, actual->name);
    return json;
}

Json ValueCompiler::handle(const Yaml& written, const Type& type) const {
    // Names are resolved among the nodes of a draft, and compileDataAsset does not provide one.
    if (!_context.draft) written.fail("a data asset cannot refer to a node");
    // The JSON holds the number from assignNumbers, not the name.
    return pickReferent(findTargets(*_context.draft, written.text(), written, *_context.node), type, written).number;
}

} // namespace tidelark
