#include "engine/json/json.h"
#include "engine/strings/utf8.h"

#include <fmt/format.h>

#include <cmath>

namespace tidelark {
namespace {

class Printer {
public:
    explicit Printer(JsonLayout layout) : _indented(layout == JsonLayout::Indented) {}

    std::string text;

    void print(const Json& value) {
        switch (value.kind()) {
        case Json::Kind::Null: text += "null"; break;
        case Json::Kind::Bool: text += value.asBool() ? "true" : "false"; break;
        case Json::Kind::Integer: text += fmt::format_int(value.asInt64()).c_str(); break;
        case Json::Kind::Real: printReal(value.asDouble()); break;
        case Json::Kind::String: printString(value.asString()); break;
        case Json::Kind::Array: printItems('[', value.elements(), ']'); break;
        case Json::Kind::Object: printItems('{', value.members(), '}'); break;
        }
    }

private:
    void print(const Json::Member& member) {
        printString(member.name);
        text += _indented ? ": " : ":";
        print(member.value);
    }

    void printItems(char opening, const auto& items, char closing) {
        text += opening;
        ++_depth;
        for (const auto& item : items) {
            if (&item != items.data()) text += ',';
            startLine();
            print(item);
        }
        --_depth;
        if (!items.empty()) startLine();
        text += closing;
    }

    void startLine() {
        if (_indented) text.append(1, '\n').append(2 * _depth, ' ');
    }

    void printReal(double value) {
        if (std::isnan(value)) return printString("NaN");
        if (std::isinf(value)) return printString(value > 0 ? "Infinity" : "-Infinity");
        const std::string digits = fmt::to_string(value);
        text += digits;
        if (digits.find_first_of(".e") == std::string::npos) text += ".0";
    }

    void printString(std::string_view value) {
        // No reader takes invalid text: a server would close the socket on it, each time that it is sent again.
        if (!isValidUtf8(value)) return printString(toUtf8(toCodePoints(value)));
        text += '"';
        for (const char letter : value) {
            switch (letter) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (uint8_t(letter) < 0x20) text += fmt::format("\\u{:04x}", int(letter));
                else text += letter;
            }
        }
        text += '"';
    }

    bool _indented;
    size_t _depth = 0;
};

} // namespace

std::string Json::toString(JsonLayout layout) const {
    Printer printer(layout);
    printer.print(*this);
    return std::move(printer.text);
}

} // namespace tidelark
