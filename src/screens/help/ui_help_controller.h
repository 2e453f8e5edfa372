// The help screen: a list of topics, and the page of the chosen one. A topic is the prefix of its texts' keys.
// Interface: the settings open the help.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class Label;

class UIHelpController : public UISimpleSceneController {
public:
    Task<> ShowAsync() override;
    void goToDescription(const std::string& topic);
    void resetTitle();

private:
    DESCRIBED;

    Handle<Label> title;
    Handle<Label> subtitle;
    Handle<Label> description;
};

/// One entry of the list.
class HelpItemController : public Component {
public:
    void onCreate() override;

private:
    DESCRIBED;

    Handle<Label> title;
    Handle<Label> subtitle;
    std::string locPrefix;
};

} // namespace tidelark
