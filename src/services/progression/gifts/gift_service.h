// The implementation of GiftServiceApi.
#pragma once

#include "services/progression/gifts/gift_service_api.h"
#include "services/progression/progression_service.h"

namespace tidelark {

// Keeps no gift data itself: the record lives on the user, and the channel passes it to
// subscribers.
class GiftService : public ProgressionService, public GiftServiceApi {
public:
    GiftService();

    Task<GiftResults> sendInitialGifts(FriendIds friendUserIds) override;
    Task<GiftResults> acceptAndSend(FriendIds friendUserIds) override;
    bool isEligibleForInitialGift(const std::string& friendId) const override;

private:
    // Shared by both ways of sending, which differ only in the initialSend flag.
    Task<GiftResults> exchangeGifts(AcceptAndSendGiftsCommand::Params params);
    void handleSidebandData(const SidebandData& sideband) override;
    void publishGiftData();
    void publishAtNextClaimTime(const GiftUserData& gifts);
    // Empty while there is no player; otherwise one event with the current record.
    std::vector<UserGiftDataUpdatedEvent> generateInitialStateEvents() const;

    EventHubChannel<UserGiftDataUpdatedEvent> _channel;
};

} // namespace tidelark
