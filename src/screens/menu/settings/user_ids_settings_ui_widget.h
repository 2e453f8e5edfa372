// The versions of client and server, and the player's id, at the foot of the settings. Each line is optional.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class BuildVersionsServiceApi;
class Label;
struct BuildVersions;

class UserIdsSettingsUIWidget : public Component, public ILocalization {
public:
    void localizeText() override;
    void onCopyToClipboard() const;

    void onCreate() override;
    void onStart() override;

private:
    DESCRIBED;

    Task<> fetchVersions();
    void showVersions(const std::string& client, const std::string& server) const;
    void showUserId() const;

    Handle<Label> clientVersionTextField, serverVersionTextField, userIdTextField;
    Ref<BuildVersions> buildVersionData;
    Needs<BuildVersionsServiceApi> buildVersionsService;
};

} // namespace tidelark
