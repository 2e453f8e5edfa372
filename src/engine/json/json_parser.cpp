#include "engine/json/json.h"

#include <boost/json/basic_parser_impl.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tidelark {
namespace {

constexpr unsigned maxDepth = 128;

/// Receives the parser's events. Finished values wait on a stack until their container ends and its size is known.
class TreeBuilder {
    using Failure = boost::json::error_code;
    using Text = boost::json::string_view;

public:
    static constexpr size_t max_object_size = -1, max_array_size = -1, max_key_size = -1, max_string_size = -1;

    Json takeResult() { return std::move(_values.back()); }

    bool on_document_begin(Failure&) { return true; }
    bool on_document_end(Failure&) { return true; }
    bool on_comment_part(Text, Failure&) { return true; }
    bool on_comment(Text, Failure&) { return true; }

    bool on_array_begin(Failure&) { return true; }
    bool on_array_end(size_t count, Failure&) {
        const auto first = _values.end() - ptrdiff_t(count);
        Json::Elements elements(std::move_iterator(first), std::move_iterator(_values.end()));
        _values.resize(_values.size() - count);
        return push(Json::array(std::move(elements)));
    }

    bool on_object_begin(Failure&) { return true; }
    bool on_object_end(size_t count, Failure&) {
        const size_t firstName = _names.size() - count, firstValue = _values.size() - count;
        Json::Members members;
        members.reserve(count);
        for (size_t index = 0; index < count; ++index)
            members.emplace_back(std::move(_names[firstName + index]), std::move(_values[firstValue + index]));
        _names.resize(firstName);
        _values.resize(firstValue);
        return push(Json::object(std::move(members)));
    }

    bool on_key_part(Text part, size_t, Failure&) { return keep(part); }
    bool on_key(Text last, size_t, Failure&) {
        _names.emplace_back(whole(last));
        return finishText();
    }
    bool on_string_part(Text part, size_t, Failure&) { return keep(part); }
    bool on_string(Text last, size_t, Failure&) { return push(whole(last)) && finishText(); }

    bool on_number_part(Text part, Failure&) { return keep(part); }
    bool on_int64(int64_t value, Text, Failure&) { return push(value) && finishText(); }
    bool on_uint64(uint64_t value, Text, Failure&) { return push(double(value)) && finishText(); }
    bool on_double(double value, Text last, Failure& failure) {
        // The parser's own conversion can be off in the last digit.
        const std::string_view digits = whole(last);
        std::from_chars(digits.begin(), digits.end(), value);
        if (std::isfinite(value)) return push(value) && finishText();
        failure = boost::json::error::exponent_overflow;
        return false;
    }
    bool on_bool(bool value, Failure&) { return push(value); }
    bool on_null(Failure&) { return push(nullptr); }

private:
    template <class Value>
    bool push(Value&& value) {
        _values.emplace_back(std::forward<Value>(value));
        return true;
    }
    bool keep(Text part) {
        _parts.append(part);
        return true;
    }
    std::string_view whole(Text last) {
        return _parts.empty() ? std::string_view(last) : std::string_view(_parts.append(last));
    }
    bool finishText() {
        _parts.clear();
        return true;
    }

    std::vector<Json> _values;
    std::vector<std::string> _names;
    std::string _parts;
};

[[noreturn]] void failAfter(std::string_view parsed, std::string_view problem) {
    const size_t lineStart = parsed.rfind('\n') + 1;
    throw JsonError(fmt::format("{} at line {}, column {}", problem, std::ranges::count(parsed, '\n') + 1,
                                parsed.size() - lineStart + 1));
}

} // namespace

Json Json::parse(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    if (text.empty()) failAfter(text, "incomplete JSON");

    boost::json::parse_options options;
    options.max_depth = maxDepth;
    boost::json::basic_parser<TreeBuilder> parser(options);
    boost::json::error_code failure;
    const size_t parsed = parser.write_some(false, text.data(), text.size(), failure);
    if (failure) failAfter(text.substr(0, parsed), failure.message());
    if (parsed < text.size()) failAfter(text.substr(0, parsed), "text after the value");
    return parser.handler().takeResult();
}

} // namespace tidelark
