/*
 * Runs the in-game message check against a local HTTPS server and compares what was shown,
 * requested, logged and stored. A test writes a manifest and message bodies into the server's
 * files, and RunCheck then steps the engine until the check's routine ends. The store and the
 * server's request log live on between checks in one test, so later expectations build on earlier
 * ones and request counts add up. The fixture starts every test on 24 December 2026, and moving to
 * another day is what allows a further check. The last test needs neither server nor engine and
 * tries the text helpers directly.
 */
#include "MessageFixture.h"

#include "services/InGameMessageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorsworth {
namespace {

using Strings = std::vector<std::string>;

class InGameMessageTest : public testing::MessageFixture {
protected:
    // The base SetUp goes first because it confirms that the server is ready and points the game
    // at it. The bodies are put before any manifest names them, so a test only has to write its
    // manifest.
    void SetUp() override {
        MessageFixture::SetUp();
        server.Put("/doorsworth/a", "Message A");
        // The tab and the line break are there to show that both reach the callback unchanged.
        server.Put("/doorsworth/b", "Message B\twith a tab\nand two lines");
        server.Put("/doorsworth/c", "Message C");
    }

    // One message per line, each a path below /doorsworth: the line "/b" leads to a request for
    // /doorsworth/b. A second call replaces the whole manifest.
    void Manifest(const std::string& text) const {
        server.Put("/doorsworth/InGameMessageManifest", text);
    }

    // The paths asked for since the test began, in order and without the method: the text after
    // the first space of each logged request.
    Strings Requests() const {
        Strings paths;
        for (const std::string& request : server.Requests()) {
            paths.push_back(request.substr(request.find(' ') + 1));
        }
        return paths;
    }

    static constexpr const char* MANIFEST_PATH = "/doorsworth/InGameMessageManifest";
};

// Line /a is already marked and the blank line is passed over, so /b is the first candidate. The
// check stops there, which is why /c is neither requested nor marked.
TEST_F(InGameMessageTest, ShowsTheFirstMessageNotSeenAndMarksIt) {
    Manifest("/a\n\n/b\n/c\n");
    // The key is the prefix followed by the manifest line as written, slash included.
    Store().SetBool("InGameMessage_/a", true);
    const testing::CheckRun run = RunCheck();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.shown, Strings{"Message B\twith a tab\nand two lines"});
    EXPECT_EQ(Requests(), (Strings{MANIFEST_PATH, "/doorsworth/b"}));
    EXPECT_TRUE(Store().GetBool("InGameMessage_/b", false));
    EXPECT_FALSE(Store().HasKey("InGameMessage_/c"));
    EXPECT_EQ(Store().GetInt("InGameMessageLastCheck", 0), 358); // 24 December 2026

    // The same day asks nothing; the next day shows the next message.
    EXPECT_TRUE(RunCheck().shown.empty());
    // Still the manifest and /b from the first check.
    EXPECT_EQ(Requests().size(), 2u);
    SetDay(2026, 12, 25);
    EXPECT_EQ(RunCheck().shown, Strings{"Message C"});
}

TEST_F(InGameMessageTest, AMessageThatFailsFallsToTheNextLineAndIsTriedAgainAnotherDay) {
    Manifest("/missing\n/oversized\n/c\n");
    // 4 * 1024 + 1 is 4097 bytes, one more than the cap.
    server.Put("/doorsworth/oversized", std::string(4 * 1024 + 1, 'o'));
    const testing::CheckRun run = RunCheck();
    EXPECT_EQ(run.shown, Strings{"Message C"});
    EXPECT_EQ(Requests(), (Strings{MANIFEST_PATH, "/doorsworth/missing", "/doorsworth/oversized",
                                   "/doorsworth/c"}));
    // A failed message leaves no mark; otherwise the retry on the next day would pass it over.
    EXPECT_FALSE(Store().HasKey("InGameMessage_/missing"));
    ASSERT_EQ(run.logged.size(), 2u);
    EXPECT_NE(run.logged[0].find("404"), std::string::npos) << run.logged[0];
    EXPECT_NE(run.logged[1].find("longer than 4096 bytes"), std::string::npos) << run.logged[1];

    // A message of exactly the cap is shown.
    server.Put("/doorsworth/missing", std::string(4 * 1024, 'm'));
    SetDay(2026, 12, 25);
    // /missing stands before /c in the manifest and is still unmarked, so it wins as soon as it
    // can be fetched.
    EXPECT_EQ(RunCheck().shown, Strings{std::string(4 * 1024, 'm')});
}

TEST_F(InGameMessageTest, AnEmptyOrFailedManifestMarksTheDayAndShowsNothing) {
    struct Case {
        const char* what;
        const char* routes;
        const char* manifest;
    };
    const Case cases[] = {
        {"empty", "{}", ""},
        {"only blank lines", "{}", "\n\n"},
        {"not found", R"({"/doorsworth/InGameMessageManifest": {"status": 404}})", "/a\n"},
        {"server error", R"({"/doorsworth/InGameMessageManifest": {"status": 500}})", "/a\n"},
    };
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Routes stay in force until they are replaced, so the cases without a special status
        // write an empty set.
        server.SetRoutes(c.routes);
        Manifest(c.manifest);
        // Each case needs a day of its own, since the mark left by the case before would stop the
        // check from asking for anything.
        SetDay(2027, 2, day++);
        const testing::CheckRun run = RunCheck();
        EXPECT_TRUE(run.ended);
        EXPECT_TRUE(run.shown.empty());
        // The stored value is the day of the year, and day has already moved on by one. For the
        // first case day is 2, giving 2 - 1 + 31 = 32, which is 1 February.
        EXPECT_EQ(Store().GetInt("InGameMessageLastCheck", 0), day - 1 + 31);
        // The last two cases have /a in the manifest file, yet the manifest is the last thing
        // asked for: an error status ends the check before any message.
        EXPECT_EQ(Requests().back(), MANIFEST_PATH);
    }
}

// Neither 2026 nor 2027 is a leap year, so 24 December is day 358 in both and the stored mark
// matches again. The new body and manifest would show up if the second check asked for anything.
TEST_F(InGameMessageTest, OnlyTheDayOfTheYearCountsSoAYearLaterOnTheSameDayAsksNothing) {
    Manifest("/a\n");
    EXPECT_EQ(RunCheck().shown, Strings{"Message A"});
    SetDay(2027, 12, 24);
    server.Put("/doorsworth/a", "changed");
    Manifest("/c\n");
    EXPECT_TRUE(RunCheck().shown.empty());
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(InGameMessageTest, ManifestLinesThatAreNotPlainPathsAreNeverRequested) {
    // The slash and 200 letters make 201 characters, one beyond the longest path accepted.
    const std::string tooLong = "/" + std::string(200, 'x');
    Manifest("a\n/../secret\n/a?x=1\n/a#top\n" + tooLong + "\n/c\n");
    const testing::CheckRun run = RunCheck();
    EXPECT_EQ(run.shown, Strings{"Message C"});
    EXPECT_EQ(Requests(), (Strings{MANIFEST_PATH, "/doorsworth/c"}));
    // The five refused lines share one log line, which gives their number and quotes the first of
    // them.
    ASSERT_EQ(run.logged.size(), 1u);
    EXPECT_NE(run.logged[0].find("5 manifest line(s) skipped"), std::string::npos) << run.logged[0];
    EXPECT_NE(run.logged[0].find("line 1: a)"), std::string::npos) << run.logged[0];
}

// A missing setting differs from a failed request: the day is not used up, so a check can still
// run once a server is set.
TEST_F(InGameMessageTest, WithoutAServerThereIsNoCheckAndTheDayStaysUnmarked) {
    serverVariable.Set(std::nullopt);
    Manifest("/a\n");
    const testing::CheckRun first = RunCheck();
    EXPECT_TRUE(first.ended);
    EXPECT_FALSE(Store().HasKey("InGameMessageLastCheck"));
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(first.logged.size(), 1u);
    EXPECT_TRUE(RunCheck().logged.empty()); // said once a run

    // The "plain" address begins with http instead of https, and the server is really listening
    // there, so an empty request log shows that the address was refused before connecting.
    UseServer(server.Address("plain")); // http is no setting
    EXPECT_TRUE(RunCheck().shown.empty());
    EXPECT_TRUE(Requests().empty());
}

TEST_F(InGameMessageTest, AnAuthorityFileThatCannotBeReadFailsTheCheckWithItsName) {
    caFileVariable.Set("/nonexistent/ca.pem");
    Manifest("/a\n");
    const testing::CheckRun run = RunCheck();
    EXPECT_TRUE(run.shown.empty());
    // The check gives up before connecting instead of going on without the authority file.
    EXPECT_TRUE(Requests().empty());
    ASSERT_EQ(run.logged.size(), 1u);
    EXPECT_NE(run.logged[0].find("/nonexistent/ca.pem cannot be read"), std::string::npos);
}

// The routine belongs to the menu object, so destroying the menu must also drop a request still
// waiting for its answer, without holding up the frame.
TEST_F(InGameMessageTest, LeavingTheMenuDuringARequestEndsTheCheckAtOnce) {
    server.SetRoutes(R"({"/doorsworth/InGameMessageManifest": {"slow": true}})");
    engine::GameObject& menu = engine::GameObject::Create("Menu");
    bool shown = false;
    menu.AddComponent<testing::RoutineHost>().StartRoutine(
        InGameMessage::GetNextMessageToDisplay([&shown](const std::string&) { shown = true; }));
    // Until the server has the request, in frames of real time.
    for (int frame = 0; frame < 2000 && server.Requests().empty(); ++frame) {
        harness->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(server.Requests().empty());
    harness->Step(10);
    // The measured time covers both Destroy and the following frame, wherever the request is torn
    // down.
    const auto start = std::chrono::steady_clock::now();
    engine::GameObject::Destroy(menu);
    harness->Step();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 0.050);
    EXPECT_FALSE(shown);
}

TEST(InGameMessageText, ShowableTextAndPlainPaths) {
    struct Text {
        std::string body;
        bool showable;
    };
    // Tab and newline are the only control characters here that pass. The two-byte cases c2 85 and
    // c2 a0 share a first byte but differ in outcome, so the check has to look at the whole
    // character. The nul case gives its length of 8 because a plain literal would end at the zero
    // byte.
    const Text texts[] = {
        {"Hello", true},
        {"Zwei\nZeilen\tund Tab", true},
        {"Grüße, 你好", true},
        {"carriage\r\nreturn", false},
        {std::string("nul\0byte", 8), false},
        {"bell\a", false},
        {"escape\x1b[31m", false},
        {"delete\x7f", false},
        {"C1 \xc2\x85 control", false},
        {"\xff\xfe not UTF-8", false},
        {"cut \xc3", false},
        {"overlong \xc0\xaf", false},
        {"surrogate \xed\xa0\x80", false},
        {"no-break\xc2\xa0space", true},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(InGameMessageText::IsShowableText(t.body), t.showable) << t.body;
    }
    EXPECT_TRUE(InGameMessageText::IsPlainPath("/a"));
    // 200 characters with the slash is the longest path accepted; the next line has 201.
    EXPECT_TRUE(InGameMessageText::IsPlainPath("/" + std::string(199, 'x')));
    EXPECT_FALSE(InGameMessageText::IsPlainPath("/" + std::string(200, 'x')));
    EXPECT_FALSE(InGameMessageText::IsPlainPath("a"));
    EXPECT_FALSE(InGameMessageText::IsPlainPath("/a/../b"));
    EXPECT_FALSE(InGameMessageText::IsPlainPath("/a?b"));
    EXPECT_FALSE(InGameMessageText::IsPlainPath("/a#b"));
    // Only the newline separates lines. Empty ones are dropped, and a carriage return stays part
    // of its line.
    EXPECT_EQ(InGameMessageText::Lines("/a\n\n/b\r\n/c"), (Strings{"/a", "/b\r", "/c"}));
    // The escape byte becomes one question mark while the printable rest stays, so a logged line
    // cannot steer a terminal.
    EXPECT_EQ(InGameMessageText::ForLog("x\x1b[2Jy"), "x?[2Jy");
}

} // namespace
} // namespace doorsworth
