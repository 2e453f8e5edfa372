#include "core/device/device_temperature.h"
#include "core/device/haptics.h"
#include "core/device/notifications_manager.h"
#include "core/device/web_server.h"
#include "platform/phone/crash_reporter.h"
#include "tests/core/core_test.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace tidelark {
namespace {

using DeviceTest = CoreTest;

TEST_F(DeviceTest, CrashReportsAreThrottledAndNeverMadeForExpectedFailures) {
    struct Recorder : CrashReporter {
        std::vector<CrashReport> sent;
        void send(const CrashReport& report) override { sent.push_back(report); }
    };
    // Refers to the recorder's own list, so reports sent later in the test show up here.
    const auto& sent = platform().phone.replace<CrashReporter, Recorder>().sent;
    CrashManager::init({.buildNumber = 7, .clearAllPersonalInfo = true});
    CrashManager::setUsername("u1", "Anna");

    CrashManager::fatalException(NonFatalException("expected"));
    // Held back although nothing has been sent before it, so the throttle does not need an earlier
    // report. After 121 more seconds the next exception gets through.
    CrashManager::fatalException(Exception("too soon"));
    testPlatform.clock.advance(121);
    CrashManager::fatalException(Exception("reported"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].error, "Exception: reported");
    EXPECT_EQ(sent[0].sections.at("buildInfo").at("buildNumber"), "7");
    // The user name was set above, yet the report has no user section, because init asked for
    // personal information to be cleared.
    EXPECT_FALSE(sent[0].sections.contains("user"));
}

TEST_F(DeviceTest, HapticsDependOnTheSystemSettingAndItsAge) {
    struct Motor : Vibrator {
        int level;
        bool enabled;
        std::vector<Effect> played;
        Motor(int level, bool enabled) : level(level), enabled(enabled) {}
        int sdkLevel() const override { return level; }
        bool isHapticFeedbackEnabled() const override { return enabled; }
        void vibrate(Effect effect) override { played.push_back(effect); }
    };
    // Returns a copy of the effects, because the next call puts another Motor in place of this
    // one.
    const auto heavyOn = [](int level, bool enabled) {
        const auto& motor = platform().phone.replace<Vibrator, Motor>(level, enabled);
        HapticsAndroidImpl haptics;
        haptics.Initialize();
        haptics.PlayHeavy();
        return motor.played;
    };
    EXPECT_EQ(heavyOn(30, true), std::vector{Vibrator::Effect::HeavyClick});
    // Level 27 falls back to a plain 50 millisecond pulse, and level 25 plays nothing even with
    // the setting on.
    EXPECT_EQ(heavyOn(27, true), std::vector{Vibrator::Effect::OneShot50Milliseconds});
    EXPECT_TRUE(heavyOn(25, true).empty() && heavyOn(30, false).empty());
}

TEST_F(DeviceTest, ANotificationForAClockHourKeepsThePresentMinute) {
    TimeZone::setDevice(TimeZone::utc());
    testPlatform.clock.setUtcTicks(Instant::parse("2025-06-02T15:20:00Z")->ticks);
    // A day ahead of 15:20 is 15:20 tomorrow; hour 9 of that day with the minute kept is 09:20,
    // which is 18 hours from now. With no offset and hour 15 the result is the present moment,
    // hence 0.
    EXPECT_EQ(NotificationsManager::secondsTillLocalClockHourAfterOffset(24, 9), 18 * 3600);
    EXPECT_EQ(NotificationsManager::secondsTillLocalClockHourAfterOffset(0, 15), 0);
}

TEST(WebServer, AnswersWithTheRespondersTextAndStopsWhileWaiting) {
    // Port 0 lets the system pick a free port, so the client has to ask the running server for the
    // real one.
    WebServer server("http://127.0.0.1:0/ads/", [](const HttpListener::Request& request) { return request.target; });
    server.Run();

    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(server.port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string_view request = "GET /ads/next HTTP/1.1\r\n\r\n";
    send(client, request.data(), request.size(), 0);
    std::string response(200, '\0');
    // MSG_WAITALL blocks until 200 bytes have come or the peer closes, so a shorter reply is
    // returned once the server ends the connection.
    response.resize(recv(client, response.data(), response.size(), MSG_WAITALL));
    close(client);
    EXPECT_TRUE(response.ends_with("\r\n\r\n/ads/next")) << response;
    server.Stop();
}

TEST(DeviceTemperature, ReadsTheZoneOfTheProcessorAskedFor) {
    const TemporaryFolder zones;
    writeFileAtomically(zones.path() / "thermal_zone0/type", "battery\n");
    writeFileAtomically(zones.path() / "thermal_zone1/type", "cpu-0-0\n");
    writeFileAtomically(zones.path() / "thermal_zone1/temp", "45000\n");
    EXPECT_EQ(DeviceTemperature::Initialize(1, zones.path()), 1);
    // The 45000 in the zone's file reads back as 45. After the failed lookup below the answer is
    // 0, so the zone found earlier is not kept.
    EXPECT_EQ(DeviceTemperature::GetCPUTemperature(), 45);
    EXPECT_EQ(DeviceTemperature::Initialize(2, zones.path()), -1);
    EXPECT_EQ(DeviceTemperature::GetCPUTemperature(), 0);
}

} // namespace
} // namespace tidelark
