#include "MessageFixture.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace doorsworth {
namespace {

// A hostile or broken server: each case ends the check without a message, within the requests'
// 10 s limit (plus the frame that notices), with one log line that names the cause, and the
// frames go on meanwhile. One test per case, so that ctest runs the slow ones side by side.
class HostileServerTest : public testing::MessageFixture {
protected:
    // The requests give up after 10 s; the frame after that sees it.
    static constexpr double END_SECONDS = 10.5;
    // No frame may wait for the network.
    static constexpr double LONGEST_FRAME_SECONDS = 0.050;

    void SetUp() override {
        MessageFixture::SetUp();
        server.Put("/doorsworth/InGameMessageManifest", "/m\n");
        server.Put("/doorsworth/m", "A message");
    }

    void ExpectNothingShownBecause(const std::string& cause) {
        const testing::CheckRun run = RunCheck();
        RecordProperty("longest_frame_ms", std::to_string(run.longestFrameSeconds * 1000.0));
        RecordProperty("check_seconds", std::to_string(run.seconds));
        std::cout << "check took " << run.seconds << " s, longest frame "
                  << run.longestFrameSeconds * 1000.0 << " ms\n";
        EXPECT_TRUE(run.ended);
        EXPECT_LT(run.seconds, END_SECONDS);
        EXPECT_LT(run.longestFrameSeconds, LONGEST_FRAME_SECONDS);
        EXPECT_TRUE(run.shown.empty());
        EXPECT_FALSE(Store().HasKey("InGameMessage_/m"));
        ASSERT_EQ(run.logged.size(), 1u);
        EXPECT_NE(run.logged[0].find(cause), std::string::npos) << run.logged[0];
    }
};

TEST_F(HostileServerTest, ACertificateFromAnUnknownAuthority) {
    UseServer(server.Address("badcert"));
    ExpectNothingShownBecause("certificate is not accepted");
}

TEST_F(HostileServerTest, ACertificateForAnotherHostName) {
    UseServer(server.Address("wronghost"));
    ExpectNothingShownBecause("certificate subject name");
}

TEST_F(HostileServerTest, ARedirectToPlainHttp) {
    server.SetRoutes(R"({"/doorsworth/InGameMessageManifest": {"redirect": ")" +
                     server.Address("plain") + R"(/doorsworth/InGameMessageManifest"}})");
    ExpectNothingShownBecause("redirect away from https");
    for (const std::string& request : server.Requests()) {
        EXPECT_NE(request.rfind("plain ", 0), 0u) << request;
    }
}

TEST_F(HostileServerTest, ATenMegabyteBody) {
    server.SetRoutes(R"({"/doorsworth/InGameMessageManifest": {"bytes": 10485760}})");
    ExpectNothingShownBecause("longer than 65536 bytes");
}

TEST_F(HostileServerTest, AMessageThatIsNotUtf8) {
    server.Put("/doorsworth/m", "caf\xe9 \xff\xfe");
    ExpectNothingShownBecause("not UTF-8");
}

TEST_F(HostileServerTest, AServerThatAcceptsAndNeverAnswers) {
    UseServer("https://127.0.0.1:" + std::to_string(server.Port("silent")));
    ExpectNothingShownBecause("timed out");
}

TEST_F(HostileServerTest, AServerThatAnswersOneByteASecond) {
    server.SetRoutes(R"({"/doorsworth/InGameMessageManifest": {"slow": true}})");
    ExpectNothingShownBecause("timed out");
}

} // namespace
} // namespace doorsworth
