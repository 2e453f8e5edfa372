// The values that pass between the game and the native ads SDK. The numbers of the enumerations are the SDK's.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace tidelark::TuAds {

enum class AdFormat { Banners = 1, Interstitials, OfferWalls, RewardedVideos };
enum class PlacementState { None, Loading, Ready, RequestingShow, Showing, Hidden };
enum class QAdsMediation { AdMob, AppLovin, IronSource };
enum class BannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, CENTERED, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT };

using TextMap = std::map<std::string, std::string>;

struct ImpressionData {
    std::optional<double> RevenueAmount;
    std::string RevenueCurrency;
    std::string AdUnit;
    std::string MediationName;
};

struct BannerLayout {
    float maxWidth = 0;
    float maxHeight = 0;
    BannerPosition position = BannerPosition::BOTTOM_CENTER;
};

struct ShowParams {
    BannerLayout layout;
};

struct NoDataProtection {};
struct GDPRDataProtection {
    bool Consent = false;
};
struct CCPADataProtection {
    bool Consent = false;
};
using IDataProtection = std::variant<NoDataProtection, GDPRDataProtection, CCPADataProtection>;

} // namespace tidelark::TuAds
