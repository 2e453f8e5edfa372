// Compares the player that the server holds with the client's copy. The service tests use it too.
#pragma once

#include "engine/json/json.h"
#include "engine/time/instant.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tidelark {

class PlayerComparison {
public:
    std::vector<std::string> differences;

    /// Every value that the server holds must have reached the client, under the same name.
    void findMissing(const Json& held, const Json& mirrored, const std::string& path) {
        if (held.isObject()) {
            for (const auto& [name, value] : held.members())
                findMissing(value, mirrored[name], fmt::format("{}.{}", path, name));
        } else if (held.isArray() && held.size() == mirrored.size()) {
            for (size_t index = 0; index < held.size(); ++index)
                findMissing(held[index], counterpart(held[index], mirrored, index), path + "[]");
        } else if (!held.isNull() && !isSameValue(held, mirrored)) {
            note(held, mirrored, path);
        }
    }

    /// The other way round: the client must hold nothing that the server does not.
    void findExtra(const Json& held, const Json& mirrored, const std::string& path) {
        if (held.isNull()) {
            if (!isBlank(mirrored)) note(held, mirrored, path);
        } else if (mirrored.isObject()) {
            for (const auto& [name, value] : mirrored.members())
                findExtra(held[name], value, fmt::format("{}.{}", path, name));
        }
    }

private:
    /// What a record writes for a member that it was never sent.
    static bool isBlank(const Json& value) {
        if (value.isObject())
            return std::ranges::all_of(value.members(), [](const auto& member) { return isBlank(member.value); });
        const std::string text = value.toString();
        return text == "null" || text == "false" || text == "0" || text == "\"\"" || text == "[]";
    }

    /// By id where there is one: a changed rod moves to the end of the client's list.
    static Json counterpart(const Json& item, const Json& list, size_t index) {
        if (!item.contains("id")) return list[index];
        for (const Json& other : list.elements())
            if (other["id"] == item["id"]) return other;
        return {};
    }

    static bool isSameValue(const Json& held, const Json& mirrored) {
        if (held.isNumber() && mirrored.isNumber())
            return std::abs(held.asFloat() - mirrored.asFloat()) <= std::abs(held.asFloat()) * 4e-7f;
        if (held.isString() && mirrored.isString())
            if (const auto time = Instant::parse(held.asString())) return time == Instant::parse(mirrored.asString());
        return held.toString() == mirrored.toString();
    }

    void note(const Json& held, const Json& mirrored, const std::string& path) {
        differences.push_back(
            fmt::format("{} is {} on the server and {} in the client", path, held.toString(), mirrored.toString()));
    }
};

/// A line for each value in which the two differ.
inline std::vector<std::string> playerDifferences(const Json& held, const Json& mirrored) {
    PlayerComparison comparison;
    comparison.findMissing(held, mirrored, "user");
    comparison.findExtra(held, mirrored, "user");
    return std::move(comparison.differences);
}

} // namespace tidelark
