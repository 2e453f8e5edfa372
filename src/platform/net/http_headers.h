// The header fields of a request or response, in the order they were set. Names match without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tidelark {

class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    /// Adds the field or replaces its value. Throws InvalidArgument for a line break, which would start a new field.
    void set(std::string name, std::string value);
    std::optional<std::string> get(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

} // namespace tidelark
