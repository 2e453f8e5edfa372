// One page of the messages of the day: its picture, its text, a countdown to its end and a button that follows its
// link. The row model that the carousel binds to it is beside it.
#pragma once

#include "engine/scene/component.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class Label;
class Texture;
class WebImage;
struct MOTDMessageItem;

class MotdListItemViewModel : public SimpleBaseModel {
public:
    MotdListItemViewModel(Ref<MOTDMessageItem> messageItem, std::string templateName);
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<MOTDMessageItem> messageItem;
    /// The page's picture once loaded; none when it could not be.
    Ref<Texture> texture;
    Action<const Ref<MOTDMessageItem>&> onMotdAction;
};

class MotdItemController : public Component {
public:
    virtual void setData(const Ref<MotdListItemViewModel>& model);
    /// Whether the page has a button even without a link.
    virtual bool buyNowButton() const { return false; }
    /// The page's button.
    void onButtonPress();

protected:
    DESCRIBED;

    void updateCountdown();

    Event<> noButtonEvent, hasButtonEvent;
    Handle<WebImage> webImage;
    Handle<Label> slideText;
    Handle<Node> timerContainer;
    Handle<Label> timerText;
    Handle<Label> buttonText;
    Ref<MOTDMessageItem> motdData;
    Ref<MotdListItemViewModel> motdListItemViewModel;
};

} // namespace tidelark
