// What a caller asks the generic dialog to show.
//
//     GenericModalData dialog{.title = translate("system.quit-title"), .message = translate("system.quit")};
//     dialog.addButton("yes", translate("common.yes"));
//     if (co_await GenericPopup::show(dialog) == "yes") ...
#pragma once

#include "engine/async/promise.h"

#include <optional>
#include <string>
#include <vector>

namespace tidelark {

/// The id of the button that was pressed, or nothing for the close button and the back key.
using DialogResult = std::optional<std::string>;

struct GenericButtonData {
    enum class ActionType { ACCEPT, REJECT };
    enum class ButtonType { NONE, FACEBOOK, APPLE };

    /// Without one, the result is the button's position, counted from 1.
    std::optional<std::string> id = "";
    std::string text;
    Action<> action;
    ActionType actionType = ActionType::ACCEPT;
    ButtonType buttonType = ButtonType::NONE;
};

struct GenericModalData {
    std::optional<std::string> title;
    std::optional<std::string> message;
    /// The back key goes with it.
    bool showCloseButton = true;
    bool blurBackground = true;
    std::vector<GenericButtonData> buttonData;
    /// Answers nothing when a newer dialog replaces this one.
    Promise<DialogResult> donePromise;

    /// The result can be changed until the next button is added.
    GenericButtonData& addButton(std::string id, std::string text, Action<> action = {}) {
        return buttonData.emplace_back(std::move(id), std::move(text), std::move(action));
    }
    GenericButtonData& addButton(std::string text, Action<> action = {}) {
        return addButton("", std::move(text), std::move(action));
    }
};

} // namespace tidelark
