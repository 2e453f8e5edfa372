// A group of settings rows that shows one set of nodes for a secured account, and another for one that is not.
// Interface: the settings hold the account's rows.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

class Label;

class SocialAccountManagementController : public Component {
public:
    std::vector<Handle<Node>> accountSecured, accountUnsecured;

    void Initialize(bool isSecured);
    virtual void Localize() = 0;
};

/// Its incentive sets the words that ask for the link apart, in colour and italics.
class FacebookSocialAccountManagmentController : public SocialAccountManagementController {
public:
    Handle<Label> fbIncentiveLabel;

    void Localize() override;
};

class GeneralSocialAccountManagementController : public SocialAccountManagementController {
public:
    Handle<Label> fbIncentiveLabel;

    void Localize() override;
};

} // namespace tidelark
