#include "platform/desktop_platform.h"
#include "platform/phone/clipboard.h"
#include "platform/phone/device.h"
#include "platform/phone/link_opener.h"
#include "platform/phone/share_sheet.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::ElementsAre;

struct PhoneTest : testing::Test {
    TemporaryFolder folder;
    std::optional<DesktopPlatform> desktop{LaunchSettings{.dataFolder = folder.path()}};
};

TEST_F(PhoneTest, OpensOnlyLinks) {
    for (const char* text : {"--help", "/bin/sh", "FILE:///bin/sh", "mailto:a@b.example?subject=Hi there"})
        phone<LinkOpener>().open(text);
    EXPECT_THAT(platform().phone.callsOf("LinkOpener.open"),
                ElementsAre(ElementsAre("mailto:a@b.example?subject=Hi there")));
}

TEST_F(PhoneTest, SharesThroughTheClipboard) {
    auto result = ShareResult::Unknown;
    phone<ShareSheet>().share("Subject", "Join me", [&](ShareResult answer, const std::string&) { result = answer; });
    EXPECT_EQ(result, ShareResult::Shared);
    EXPECT_EQ(phone<Clipboard>().text(), "Join me");
}

TEST_F(PhoneTest, ANewRunKeepsTheDeviceIdButNotAReplacedFacility) {
    struct OfflineDevice : Device {
        bool isNetworkReachable() const override { return false; }
    };
    const std::string id = phone<Device>().uniqueId();
    platform().phone.replace<Device, OfflineDevice>();
    EXPECT_FALSE(phone<Device>().isNetworkReachable());

    desktop.emplace(LaunchSettings{.dataFolder = folder.path()});
    EXPECT_TRUE(phone<Device>().isNetworkReachable());
    EXPECT_EQ(phone<Device>().uniqueId(), id);
    desktop.emplace(LaunchSettings{.dataFolder = folder.path() / "other"});
    EXPECT_NE(phone<Device>().uniqueId(), id);
}

} // namespace
} // namespace tidelark
