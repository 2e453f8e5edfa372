/*
 * Describes the friend graph for reading and answers queries about pending requests. Once the data
 * is read, completeAfterReading removes null entries and fills in each friend's id, so the queries
 * can dereference messages unchecked. Sent and received requests share one list, and the two
 * templates tell them apart by runtime type.
 */
#include "social/friends/friend_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(FriendData::Friend::Source, Invited, AcceptedInvite, SocialNetwork, ingame);

DESCRIBE(FriendData::Friend) {
    FIELDS(source, networkUserIds, createTime);
}

DESCRIBE(FriendData::Message) {
    // The tag decides which derived message is created; those types add no fields, so their
    // descriptions are empty.
    POLYMORPHIC("type");
    FIELDS(userId, timestamp);
}
DESCRIBE(FriendData::SentFriendRequestMessage, FriendData::Message) {}
DESCRIBE(FriendData::ReceivedFriendRequestMessage, FriendData::Message) {}

DESCRIBE(FriendData) {
    FIELDS(friends, messages, blockedIds, removedNetworkFriendIds);
    AFTER_READ(completeAfterReading);
}

namespace {

template <class Kind>
std::vector<Ref<Kind>> messagesOfKind(const FriendData& data) {
    // Keeps the list's order and returns references to the same messages, not copies.
    std::vector<Ref<Kind>> found;
    for (const auto& message : data.messages)
        if (const auto ofKind = as<Kind>(message)) found.push_back(ofKind);
    return found;
}

template <class Kind>
bool hasMessageOfKind(const FriendData& data, const std::string& userId) {
    // The type is tested before the id, since one user id may appear under either kind.
    return std::ranges::any_of(data.messages,
                               [&](const auto& message) { return is<Kind>(message) && message->userId == userId; });
}

} // namespace

void FriendData::completeAfterReading() {
    std::erase(messages, Ref<Message>());
    for (auto entry = friends.begin(); entry != friends.end();) {
        // erase already returns the next entry, so the iterator is advanced only when nothing was
        // removed.
        if (!entry->second) {
            entry = friends.erase(entry);
            continue;
        }
        // The id travels only as the map key: an entry under "42" gets friendId "42".
        entry->second->friendId = entry->first;
        ++entry;
    }
}

std::vector<Ref<FriendData::SentFriendRequestMessage>> FriendData::sentFriendRequestMessages() const {
    return messagesOfKind<SentFriendRequestMessage>(*this);
}

std::vector<Ref<FriendData::ReceivedFriendRequestMessage>> FriendData::receivedFriendRequestMessages() const {
    return messagesOfKind<ReceivedFriendRequestMessage>(*this);
}

bool FriendData::hasSentFriendRequest(const std::string& friendId) const {
    return hasMessageOfKind<SentFriendRequestMessage>(*this, friendId);
}

bool FriendData::hasReceivedFriendRequest(const std::string& friendId) const {
    return hasMessageOfKind<ReceivedFriendRequestMessage>(*this, friendId);
}

} // namespace tidelark
