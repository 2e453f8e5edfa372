/*
 * Checks how a link's text becomes a place and a referrer code, and which link the service keeps
 * when there are several sources. A link may be stored statically before any service exists, and
 * the service takes it on when it is created. Later links are set on the service itself, and
 * changes of the code are announced through the event hub on later frames.
 */
#include "core/events/event_hub.h"
#include "platform/phone/launch_link.h"
#include "social/links/deep_linking_service.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

using DeepLinks = CoreTest;

TEST_F(DeepLinks, ParsingGivesThePlaceAndTheReferrer) {
    // The place is lowercased and loses its spaces, while repeated referrers are joined with a
    // comma and bel_rid goes before rid. "%252F" is decoded twice, first to "%2F" and then to "/".
    // Characters outside ASCII become one question mark per UTF-16 unit: one for é and two for the
    // fish make three.
    const std::pair<const char*, const char*> cases[] = {
        {"", "none"},
        {"   ", "none"},
        {"store/coins", "none"},
        {"https://l.example/x?bel_deep_link=", "none"},
        {"https://l.example/x?bel_deep_link=store%2Fcoins%3Frid%3DR", "store/coins by R"},
        {"https://bel_deep_link.example/bel_deep_link/MainMenu", "mainmenu by "},
        {"https://l.example/store//deals/?a=1;bel_rid=B&rid=R", "store//deals by B"},
        {"https://l.example", " by "},
        {" motd://sto re/pins\n", "store/pins by "},
        {"tidelark://store?rid=A&rid=B", "store by A,B"},
        {"tidelark://store?rid=A%252FB", "store by A/B"},
        {"tidelark://store?rid=Aé🐟", "store by A???"},
    };
    for (const auto& [text, expected] : cases) {
        const auto link = DeepLinkDescription::fromDeepLinkString(text);
        EXPECT_EQ(link ? link->toString() + " by " + link->referrerId : "none", expected) << text;
    }
}

TEST_F(DeepLinks, AnEarlyLinkWinsOverTheLaunchLinkOnceAndIsNotAnnounced) {
    struct Launched : LaunchLink {
        std::string address() const override { return "tidelark://mainmenu?rid=launch"; }
    };
    platform().phone.replace<LaunchLink, Launched>();
    std::vector<std::string> codes;
    const auto listener = makeRef<Object>();
    // Subscribed before the service is created, so that an announcement during its start would be
    // caught.
    eventHub().subscribe<ReferrerCodeUpdatedEvent>(
        listener, [&](const ReferrerCodeUpdatedEvent& event) { codes.push_back(event.reffererCode); });

    DeepLinkingService::setDeepLinkMaybeWayTooEarly("tidelark://store/coins?rid=early");
    auto service = makeRef<DeepLinkingService>();
    runFrames(2);
    // "store" matches the longer place "store/coins", and no wanted place at all matches any link.
    EXPECT_TRUE(service->deepLinkDescriptionIfMatch("store") && service->deepLinkDescriptionIfMatch(std::nullopt));
    EXPECT_FALSE(service->deepLinkDescriptionIfMatch("mainmenu"));
    EXPECT_TRUE(codes.empty());

    // Text that is no link clears the stored one, and the code, now empty, is announced.
    service->setDeepLinkDescriptionFromString("no link");
    runFrames(2);
    EXPECT_FALSE(service->getDeepLinkDescription());
    EXPECT_EQ(codes, std::vector<std::string>{""});

    // The old service is released first. The early link was used up by it, so the new one falls
    // back to the launch link.
    service = {};
    EXPECT_EQ(makeRef<DeepLinkingService>()->getReferrerCode(), "launch");
}

} // namespace
} // namespace tidelark
