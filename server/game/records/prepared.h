// A prepared player, as a small JSON file describes one (and the content's beginner): what an account starts with
// beyond a blank one.
#pragma once

#include "server/game/records/record.h"

namespace tidelark::server {

/// Rods of one kind, as many as `count`.
template <JsonRef J>
class PreparedRods : public Record<J> {
public:
    explicit PreparedRods(J& json) : Record<J>(json) {}

    J& count() const { return this->at("count"); }
    J& locationId() const { return this->at("locationId"); }
    J& level() const { return this->at("level"); }
    J& rarity() const { return this->at("rarity"); }
};

template <JsonRef J>
class PreparedBag : public Record<J> {
public:
    explicit PreparedBag(J& json) : Record<J>(json) {}

    J& bagType() const { return this->at("bagType"); }
    /// Whether it holds lures, or else rods.
    J& lures() const { return this->at("lures"); }
};

template <JsonRef J>
class PreparedPlayer : public Record<J> {
public:
    explicit PreparedPlayer(J& json) : Record<J>(json) {}

    /// The name of the prepared player in the same folder that this one is laid over.
    J& extends() const { return this->at("extends"); }
    bool hasExtends() const { return this->json().has("extends"); }
    J& level() const { return this->at("level"); }
    bool hasLevel() const { return this->json().has("level"); }
    /// By fish id, what is laid over a lure of one copy.
    J& lures() const { return this->at("lures"); }
    /// Of PreparedRods.
    J& rods() const { return this->at("rods"); }
    /// Of PreparedBag.
    J& bags() const { return this->at("bags"); }
    /// Laid over the client's record, and over what the server keeps.
    J& user() const { return this->at("user"); }
    bool hasUser() const { return this->json().has("user"); }
    J& notes() const { return this->at("notes"); }
    bool hasNotes() const { return this->json().has("notes"); }
};

} // namespace tidelark::server
