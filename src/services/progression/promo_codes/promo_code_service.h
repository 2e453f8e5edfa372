// The implementation of PromoCodeServiceApi, and its command. It also keeps the player's claim history current.
#pragma once

#include "connection/commands/client_command.h"
#include "services/progression/progression_service.h"
#include "services/progression/promo_codes/promo_code_service_api.h"

namespace tidelark {

struct RedeemPromoCodeCommand : ClientCommand {
    struct Params {
        std::string code;
    };
    using Result = RedeemPromoCodeResponse;
};

class PromoCodeService : public ProgressionService, public PromoCodeServiceApi {
public:
    Task<Ref<RedeemPromoCodeResponse>> redeemPromoCode(std::string promoCode) override;

private:
    void handleSidebandData(const SidebandData& sideband) override;
};

} // namespace tidelark
