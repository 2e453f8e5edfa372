// JSON for small documents, with settings of its own for each call. A failure gives nothing, and no log line.
#pragma once

#include "engine/json/serializer.h"

namespace tidelark {

class JsonConvertExtension {
public:
    enum Opt {
        DEFAULT = 0,
        ERROR_ON_MISSING_MEMBERS = 1,
        IGNORE_MISSING_MEMBERS = 2,
        FORCE_INCLUDE_TYPE_NAMES = 4,
        NO_TYPE_NAMES = 8,
        INCLUDE_NULL_VALUES = 16,
        IGNORE_NULL_VALUES = 32,
        HUMAN_READABLE = 64,
    };
    friend constexpr Opt operator|(Opt one, Opt other) { return Opt(int(one) | int(other)); }

    template <class T>
    static std::optional<std::string> Serialize(const T& value, Opt opt = DEFAULT) try {
        return toJson(value, TranslateOptsToSettings(opt)).toString(TranslateOptsToFormatting(opt));
    } catch (const std::exception&) {
        return std::nullopt;
    }

    template <class T>
    static std::optional<T> Deserialize(std::string_view text, Opt opt = DEFAULT) {
        const RefBase value = Deserialize(text, typeOf<T>(), opt);
        if (!value) return std::nullopt;
        return std::move(*static_cast<T*>(value.address()));
    }

    /// A new value of `type`, or an empty reference.
    static RefBase Deserialize(std::string_view text, const Type& type, Opt opt = DEFAULT);

private:
    static JsonOptions TranslateOptsToSettings(Opt opt);
    static JsonLayout TranslateOptsToFormatting(Opt opt);
};

} // namespace tidelark
