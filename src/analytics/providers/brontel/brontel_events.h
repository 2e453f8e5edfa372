// The typed records that the studio's analytics backend takes. A record with a problem is logged, and sent as it is.
#pragma once

#include "core_extras/json_writer.h"
#include "platform/phone/sdk/brontel_sdk.h"

#include <optional>

namespace tidelark::BrontelEvents {

class Record {
public:
    virtual ~Record() = default;

    /// The fields that are set, without braces.
    std::string Serialize() const;
    void Queue() const;
    bool MaybeQueue(float percentage) const;
    void TransmitWithResponse(const BrontelSdk::Response& callback) const;

protected:
    struct Field {
        const char* key;
        /// As the log names a text field.
        const char* title = "";
        std::size_t maxLength = std::string::npos;
        bool required = false;
        SdkValue value = {};
    };
    using Fields = std::vector<Field>;
    using Filled = std::function<void(const Fields&)>;

    Record(const char* eventName, Fields fields) : _eventName(eventName), _fields(std::move(fields)) {}

    void setText(std::string_view key, const std::optional<std::string>& text);
    /// Hands on the fields once they are complete, which may be after this record is gone.
    virtual void Fill(Fields fields, const Filled& callback) const;

private:
    static std::string serialize(const Fields& fields);

    const char* _eventName;
    Fields _fields;
};

struct AppTermination final : Record {
    AppTermination() : Record("app_termination", {}) {}
};

struct ExternalIdUpdate final : Record {
    ExternalIdUpdate() : Record("external_id_update", {{"id", "Id", 256, true}, {"type", "Type", 50, true}}) {}
    void setId(const std::optional<std::string>& id) { setText("id", id); }
    void setType(const std::optional<std::string>& type) { setText("type", type); }
};

struct InviteFriend final : Record {
    InviteFriend() : Record("invite_friend", {{"channel", "Channel", 50}}) {}
    void setChannel(const std::optional<std::string>& channel) { setText("channel", channel); }
};

struct TutorialFunnel final : Record {
    TutorialFunnel() : Record("tutorial_funnel", {{"step", "Step", 50, true}}) {}
    void setStep(const std::optional<std::string>& step) { setText("step", step); }
};

/// Describes the device, from what the SDK knows of it.
class ClientInit final : public Record {
public:
    ClientInit();

private:
    void Fill(Fields fields, const Filled& callback) const override;
};

namespace EnvironmentsDefinition {
/// For "production" and "staging".
std::optional<BrontelSdk::EnvironmentProperties> GetEnvironmentProperties(std::string_view environment);
} // namespace EnvironmentsDefinition

} // namespace tidelark::BrontelEvents
