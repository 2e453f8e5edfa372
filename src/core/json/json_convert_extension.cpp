/*
 * Turns option bits into serializer settings, and reads a text into a new value of a type known at
 * run time.
 */
#include "core/json/json_convert_extension.h"

namespace tidelark {

RefBase JsonConvertExtension::Deserialize(std::string_view text, const Type& type, Opt opt) try {
    const Json json = Json::parse(text);
    // JSON null gives an empty reference, just as a failed read does.
    if (json.isNull() || !type.create) return {};
    RefBase value = type.create();
    readJson(json, type, value.address(), TranslateOptsToSettings(opt));
    return value;
} catch (const std::exception&) {
    return {};
}

JsonOptions JsonConvertExtension::TranslateOptsToSettings(Opt opt) {
    // The IGNORE_ bits are not read: they name the default, and lose to their opposites.
    // FORCE_INCLUDE_TYPE_NAMES likewise wins over NO_TYPE_NAMES.
    return {
        .enumsAsNumbers = true,
        .includeNulls = (opt & INCLUDE_NULL_VALUES) != 0,
        .rejectUnknownMembers = (opt & ERROR_ON_MISSING_MEMBERS) != 0,
        .typeNames = opt & FORCE_INCLUDE_TYPE_NAMES ? JsonTypeNames::All
                     : opt & NO_TYPE_NAMES          ? JsonTypeNames::None
                                                    : JsonTypeNames::ForSubclasses,
    };
}

JsonLayout JsonConvertExtension::TranslateOptsToFormatting(Opt opt) {
    return opt & HUMAN_READABLE ? JsonLayout::Indented : JsonLayout::Compact;
}

} // namespace tidelark
