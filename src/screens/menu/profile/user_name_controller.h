// The field in which the player changes their name.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class Label;
class SocialUserServiceApi;
class TextInput;

class UserNameController : public Component {
public:
    void create(std::string defaultUserName, bool allowEdit);
    void setEditEnabled(bool editEnabled) const;
    void updateValue(const std::string& value) const;

    /// Exactly one of the callbacks runs. A refusal is explained to the player first.
    static Task<> confirmAndSaveName(Handle<SocialUserServiceApi> social, std::string name, Action<> onRejectCB,
                                     Action<> onAcceptCB);

private:
    DESCRIBED;

    static void showErrorPopup(std::string_view messageKey, const Action<>& onRejectCB);
    void onTyped(const std::string& text);
    void onEditEnded(const std::string& text);
    void showHint(bool shown) const;

    Handle<Label> tapToEditHint;
    Handle<TextInput> userNameInputField;
    /// The name last accepted.
    std::string originalName;
    std::string lastValidEdit;
    Needs<SocialUserServiceApi> socialUserService;
};

} // namespace tidelark
