/*
 * Sends typed codes to the server and merges the claim entries from sidebands into the player's
 * history.
 */
#include "services/progression/promo_codes/promo_code_service.h"

#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"
#include "services/player/sideband_data.h"

namespace tidelark {

DESCRIBE(RedeemPromoCodeCommand::Params) {
    FIELD(code);
}

Task<Ref<RedeemPromoCodeResponse>> PromoCodeService::redeemPromoCode(std::string promoCode) {
    return connectionService->runCommand<RedeemPromoCodeCommand>({promoCode});
}

void PromoCodeService::handleSidebandData(const SidebandData& sideband) {
    if (!sideband.updatedPromoCodeEntries) return;
    if (!user()->promoCodes) user()->promoCodes = makeRef<PromoCodeUserData>();
    // Entries are keyed by code id: a newer one replaces the old one for that code, and codes
    // missing from the update keep theirs.
    for (const auto& entry : *sideband.updatedPromoCodeEntries) user()->promoCodes->claimHistory[entry->codeId] = entry;
}

} // namespace tidelark
