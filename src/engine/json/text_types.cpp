// The descriptions of the values that travel as text, or as JSON that is not looked into.
#include "engine/json/codec.h"
#include "engine/time/date_time.h"
#include "engine/time/period.h"
#include "platform/codec/base64.h"

namespace tidelark {
namespace {

// Works for any T whose static parse gives an optional-like result. A failed parse becomes a
// JsonError that quotes the text.
template <class T>
T readParsed(const Json& json) {
    if (const auto value = T::parse(json.asString())) return *value;
    throw JsonError(fmt::format("\"{}\" is not a valid {}", json.asString(), readableTypeName(typeid(T))));
}

Json writeText(const auto& value) {
    return value.toString();
}

// Text with an offset keeps its local clock time and loses the offset: 10:00+02:00 reads as 10:00.
// Other text gets a Z only to satisfy the parser, so an error message quotes it with that Z.
DateTime readDateTime(const Json& json) {
    if (const auto withOffset = OffsetDateTime::parse(json.asString())) return withOffset->local;
    return readParsed<OffsetDateTime>(json.asString() + "Z").local;
}

// Expects a bare date. Midnight is appended so that readDateTime can parse it, and only the date
// part is kept.
Date readDate(const Json& json) {
    return readDateTime(json.asString() + "T00:00:00").date;
}

// The handler covers the whole function and has no value to return, so it relies on failExpected
// throwing.
Base64Bytes readBytes(const Json& json) try { return {decodeBase64(json.asString())}; } catch (const Exception&) {
    json.failExpected("base64");
}

} // namespace

DESCRIBE(Instant) {
    COPIED_WHOLE();
    JSON_READER(readParsed<Instant>);
    JSON_WRITER(writeText);
}

DESCRIBE(Duration) {
    COPIED_WHOLE();
    JSON_READER(readParsed<Duration>);
    JSON_WRITER(writeText);
}

DESCRIBE(Period) {
    COPIED_WHOLE();
    JSON_READER(readParsed<Period>);
    JSON_WRITER(writeText);
}

DESCRIBE(OffsetDateTime) {
    COPIED_WHOLE();
    JSON_READER(readParsed<OffsetDateTime>);
    JSON_WRITER(writeText);
}

DESCRIBE(DateTime) {
    COPIED_WHOLE();
    JSON_READER(readDateTime);
    JSON_WRITER(writeText);
}

DESCRIBE(Date) {
    COPIED_WHOLE();
    JSON_READER(readDate);
    JSON_WRITER([](Date date) { return DateTime{date}.format("yyyy-MM-dd"); });
}

DESCRIBE(Base64Bytes) {
    COPIED_WHOLE();
    JSON_READER(readBytes);
    JSON_WRITER([](const Base64Bytes& data) { return encodeBase64(data.bytes); });
}

// Reading stores the value serialized anew, not a slice of the source text. An empty RawJson is
// written as null; other text is parsed on writing, so it must be valid JSON.
DESCRIBE(RawJson) {
    COPIED_WHOLE();
    JSON_READER([](const Json& json) { return RawJson{json.toString()}; });
    JSON_WRITER([](const RawJson& raw) { return raw.empty() ? Json() : Json::parse(raw.text); });
}

DESCRIBE(Json) {
    COPIED_WHOLE();
    JSON_READER(std::identity{});
    JSON_WRITER(std::identity{});
}

} // namespace tidelark
