// Opens the player's mail application on a prepared letter to the support team. The game itself sends nothing.
#pragma once

#include "engine/object/object.h"

namespace tidelark {

class IZendServiceSetupData {
public:
    virtual ~IZendServiceSetupData() = default;
    /// Empty before login, as is the name.
    virtual std::string userId() const = 0;
    virtual std::string username() const = 0;
    /// The support team's.
    virtual std::string address() const = 0;
    /// Follows the user id in a help request.
    virtual std::string additional() const = 0;
};

class ZendServiceApi : public Object {
public:
    virtual void sendHelpRequest() = 0;
    virtual void sendAccountDeletionRequest(const std::string& emailAddress) = 0;
};

class ZendService : public ZendServiceApi {
public:
    explicit ZendService(Ref<IZendServiceSetupData> setupData) : _setupData(std::move(setupData)) {}

    void sendHelpRequest() override;
    void sendAccountDeletionRequest(const std::string& emailAddress) override;

    /// A space becomes "%20": mail applications would show a "+" as it is.
    static std::string MyEscapeURL(std::string_view text);

private:
    void openMail(std::string_view subject, std::string_view body) const;

    Ref<IZendServiceSetupData> _setupData;
};

} // namespace tidelark
