/*
 * Builds a Yaml tree from libyaml's stream of events. advance fetches the next event into _event,
 * and value turns the current one, with all that belongs to it, into a Yaml through scalar, list,
 * map or alias. Each of them starts with its first event already fetched and leaves its last one
 * current, so the caller advances before the next value.
 */
#include "tools/common/yaml.h"

#include <fmt/format.h>
#include <yaml.h>

#include <map>

namespace tidelark {
namespace {

// Bounds the recursion through value, list and map, which deeply nested input could otherwise
// drive to the end of the stack.
constexpr int maxDepth = 100;

class Parser {
public:
    Parser(std::string_view text, std::string fileName) : _file(std::make_shared<std::string>(std::move(fileName))) {
        yaml_parser_initialize(&_parser);
        // libyaml keeps this pointer without copying, so the text has to outlive the parser. It
        // also asserts that the pointer is not null, which an empty view's may be.
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const uint8_t*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    Parser(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    Yaml document() {
        // The events come as stream start, document start, root, document end, stream end. An
        // empty file goes straight from stream start to stream end and gives null.
        advance();
        if (advance() == YAML_STREAM_END_EVENT) return here(Yaml::Kind::Null);
        advance();
        Yaml root = value(0);
        advance();
        if (advance() != YAML_STREAM_END_EVENT) here(Yaml::Kind::Null).fail("a file holds one document");
        return root;
    }

private:
    static std::string toText(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    yaml_event_type_t advance() {
        // Frees the strings of the previous event, so whatever is needed from it must be copied
        // before.
        yaml_event_delete(&_event);
        if (yaml_parser_parse(&_parser, &_event)) return _event.type;
        const std::string context =
            _parser.context ? fmt::format(" ({} from line {})", _parser.context, _parser.context_mark.line + 1) : "";
        throw SourceError(fmt::format("{}:{}: {}{}", *_file, _parser.problem_mark.line + 1, _parser.problem, context));
    }

    Yaml here(Yaml::Kind kind) const { return {.kind = kind, .line = int(_event.start_mark.line) + 1, .file = _file}; }

    Yaml value(int depth) {
        if (depth > maxDepth) here(Yaml::Kind::Null).fail("nested too deeply");
        if (_event.type == YAML_ALIAS_EVENT) return alias();
        // The anchor is the first member of the scalar, sequence and mapping events alike.
        const std::string anchor = toText(_event.data.scalar.anchor);
        Yaml result = _event.type == YAML_SCALAR_EVENT           ? scalar()
                      : _event.type == YAML_SEQUENCE_START_EVENT ? list(depth)
                                                                 : map(depth);
        // Stored only once complete, so an alias inside its own anchor is unknown and no value can
        // contain itself.
        if (!anchor.empty()) _anchors[anchor] = result;
        return result;
    }

    Yaml alias() const {
        const std::string name = toText(_event.data.alias.anchor);
        const auto found = _anchors.find(name);
        if (found == _anchors.end()) here(Yaml::Kind::Null).fail(fmt::format("unknown anchor '{}'", name));
        return found->second;
    }

    Yaml scalar() const {
        const auto& event = _event.data.scalar;
        Yaml result = here(Yaml::Kind::Scalar);
        result.scalar.assign(reinterpret_cast<const char*>(event.value), event.length);
        result.quoted = event.style != YAML_PLAIN_SCALAR_STYLE;
        // YAML takes an unquoted "!sale" for a tag and leaves the value empty, so the text would
        // be lost without a word.
        if (event.tag) result.fail("a value that starts with '!' must be quoted");
        if (!result.quoted && (result.scalar.empty() || result.scalar == "~" || result.scalar == "null"))
            result.kind = Yaml::Kind::Null;
        return result;
    }

    Yaml list(int depth) {
        Yaml result = here(Yaml::Kind::List);
        while (advance() != YAML_SEQUENCE_END_EVENT) result.items.push_back(value(depth + 1));
        return result;
    }

    Yaml map(int depth) {
        Yaml result = here(Yaml::Kind::Map);
        while (advance() != YAML_MAPPING_END_EVENT) {
            const Yaml key = value(depth + 1);
            // A null key passes, since scalar() keeps its text: the key null is named "null".
            if (key.isList() || key.isMap()) key.fail("a key must be text");
            if (result.find(key.scalar)) key.fail(fmt::format("'{}' is written twice", key.scalar));
            advance();
            Yaml& member = result.items.emplace_back(value(depth + 1));
            member.key = key.scalar;
            // A block value begins below its key, and an aliased one carries the anchor's line, so
            // the key's line is the one to report.
            member.line = key.line;
        }
        return merged(std::move(result));
    }

    // The map's own members win over merged ones, and an earlier base over a later one. Merging
    // {a: 1, b: 2} into {b: 3, c: 4} gives a: 1, b: 3, c: 4.
    static Yaml merged(Yaml map) {
        const auto bases = map.take("<<");
        if (!bases) return map;
        Yaml result = map.derived(Yaml::Kind::Map);
        for (const Yaml& base : bases->isList() ? bases->items : std::vector{*bases}) {
            if (!base.isMap()) bases->fail("only maps can be merged");
            for (const Yaml& member : base)
                if (!result.find(member.key)) result.items.push_back(member);
        }
        for (const Yaml& member : map) result.set(member.key, member);
        return result;
    }

    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::shared_ptr<const std::string> _file;
    std::map<std::string, Yaml> _anchors;
};

} // namespace

Yaml Yaml::parse(std::string_view text, std::string fileName) {
    return Parser(text, std::move(fileName)).document();
}

} // namespace tidelark
