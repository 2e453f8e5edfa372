// The values that fill the placeholders in the text of a mission or an adventure goal.
#pragma once

#include "core/localization/translate.h"
#include "engine/object/containers.h"
#include "services/player/records/game_action.h"

namespace tidelark {

class GoalReplacements {
public:
    /// Where the two kinds of goal keep their texts.
    struct KeyPrefixes {
        /// By placeholder, for those whose subject is a text key's ending.
        OrderedMap<std::string, std::string> subjects;
        std::string location;
    };

    /// With the amount, and whatever the action's parameters name.
    GoalReplacements(const Ref<GameActionConfig::Item>& action, const KeyPrefixes& prefixes);

    bool has(std::string_view name) const;
    void set(const std::string& name, std::string value);
    void setNumber(const std::string& name, std::int64_t number);
    void setRarity(RarityType rarity);
    const Replacements& values() const { return _values; }

    // Each gives the id itself when the game data lacks it.
    static std::string fishName(const std::string& fishId);
    static std::string locationName(const std::string& locationId);

private:
    void setSubject(const std::string& goalType, const std::string& subject, const KeyPrefixes& prefixes);

    Replacements _values;
};

} // namespace tidelark
