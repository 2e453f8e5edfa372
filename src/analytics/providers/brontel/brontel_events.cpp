/*
 * Builds Brontel records as lists of fields and passes them to the SDK as JSON. Setters store the
 * values, Fill() checks or completes them, and its callback serializes the result and queues or
 * transmits it. Going through a callback lets a record such as ClientInit wait for values that the
 * device supplies later.
 */
#include "analytics/providers/brontel/brontel_events.h"

#include "analytics/vendor_settings.h"
#include "engine/strings/strings.h"
#include "engine/strings/utf8.h"

#include <algorithm>

namespace tidelark::BrontelEvents {
namespace {

BrontelSdk& sdk() {
    return phone<BrontelSdk>();
}

// A field that was never given a value holds monostate, and serialize() leaves it out.
bool isSet(const SdkValue& value) {
    return !std::holds_alternative<std::monostate>(value);
}

void complain(LogLevel level, const char* title, std::string_view problem) {
    sdk().log(level, fmt::format("Field '{}' {}", title, problem));
}

} // namespace

// The key must be one of the record's fields, since the search result is used unchecked. Null or
// empty text never erases an earlier value; it is ignored, with an error logged if the field is
// required.
void Record::setText(std::string_view key, const std::optional<std::string>& text) {
    Field& field = *std::ranges::find(_fields, key, &Field::key);
    if (text && !text->empty()) {
        if (isSet(field.value)) complain(LogLevel::Warning, field.title, "was already set, overwriting");
        field.value = *text;
    } else if (field.required) {
        complain(
            LogLevel::Error, field.title,
            text ? "is required, it cannot be set as empty string. Empty string values are omitted from transmission"
                 : "is required, it cannot be set as null. 'null' values are omitted from transmission");
    }
}

// Problems are only logged, and the record goes on to the callback unchanged. Length is counted in
// UTF-16 units, so an emoji outside the basic plane counts as two, and a text of exactly maxLength
// passes.
void Record::Fill(Fields fields, const Filled& callback) const {
    for (const Field& field : fields) {
        const auto* text = std::get_if<std::string>(&field.value);
        if (field.required && !text) complain(LogLevel::Warning, field.title, "is required but wasn't set");
        if (text && utf16Length(*text) > field.maxLength)
            complain(LogLevel::Warning, field.title, fmt::format("is too big, maximum size is {}", field.maxLength));
    }
    callback(fields);
}

// Returns the members without the outer braces, which Queue() and TransmitWithResponse() add. With
// just platform set to "android" the result is "platform":"android", and with nothing set it is
// empty.
std::string Record::serialize(const Fields& fields) {
    const auto write = [](const auto& value) { return Tarsel::Json::Serialize(value); };
    std::vector<std::string> members;
    for (const Field& field : fields)
        if (isSet(field.value)) members.push_back(fmt::format("\"{}\":{}", field.key, std::visit(write, field.value)));
    return fmt::to_string(fmt::join(members, ","));
}

std::string Record::Serialize() const {
    return serialize(_fields);
}

// Copies the event's name into the callback because the record may be a temporary, as in
// ClientInit().Queue(), and be gone before Fill() finishes.
void Record::Queue() const {
    Fill(_fields, [name = _eventName](const Fields& fields) { sdk().Queue(name, "{" + serialize(fields) + "}"); });
}

// The SDK decides whether this record is in the sample; the result tells the caller if it was
// queued.
bool Record::MaybeQueue(float percentage) const {
    const bool chosen = sdk().ShouldQueue(percentage);
    if (chosen) Queue();
    return chosen;
}

void Record::TransmitWithResponse(const BrontelSdk::Response& callback) const {
    Fill(_fields, [name = _eventName, callback](const Fields& fields) {
        sdk().TransmitWithResponse(name, "{" + serialize(fields) + "}", callback);
    });
}

ClientInit::ClientInit()
    : Record("client_init", {{"advertising_tracking_enabled"},
                             {"bundle_id"},
                             {"client_game_version"},
                             {"client_module_version"},
                             {"device_architecture"},
                             {"device_display_height"},
                             {"device_display_width"},
                             {"device_id"},
                             {"device_language"},
                             {"device_name"},
                             {"device_nr_cores"},
                             {"device_ram"},
                             {"os_version"},
                             {"platform"},
                             {"timezone"},
                             {"vendor_id"}}) {}

// Asks the device for each field and calls back once, after the last answer. With 16 fields, 15
// answers leave the count at 1 and the 16th sends the record; if one never comes, nothing is sent.
void ClientInit::Fill(Fields fields, const Filled& callback) const {
    // The tracking flag and the device's id come later than the rest.
    const auto awaited = std::make_shared<std::size_t>(fields.size());
    // Moved only after the size was read above. Each callback shares ownership of the list, which
    // keeps its reference to a field valid until the answer arrives.
    const auto filling = std::make_shared<Fields>(std::move(fields));
    for (Field& field : *filling) {
        sdk().deviceDefault(field.key, [&field, filling, awaited, callback](SdkValue value) {
            field.value = std::move(value);
            if (--*awaited == 0) callback(*filling);
        });
    }
}

// Accepts just the two lowercase names and returns nothing for others. "staging" reads the
// settings BRONTEL_STAGING_API_KEY and BRONTEL_STAGING_HMAC_KEY.
std::optional<BrontelSdk::EnvironmentProperties>
EnvironmentsDefinition::GetEnvironmentProperties(std::string_view environment) {
    if (environment != "production" && environment != "staging") return {};
    const auto prefix = "BRONTEL_" + toUpper(environment);
    return BrontelSdk::EnvironmentProperties{vendorSetting(prefix + "_API_KEY"), vendorSetting(prefix + "_HMAC_KEY")};
}

} // namespace tidelark::BrontelEvents
