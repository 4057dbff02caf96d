#include "engine/input/InputScriptText.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using T = InputEvent::Type;

std::vector<std::string> Lines(const std::vector<ScriptedEvent>& events) {
    std::vector<std::string> lines;
    for (const ScriptedEvent& e : events) {
        lines.push_back(InputScriptText::Line(e));
    }
    return lines;
}

TEST(InputScriptTextTest, ShortFormsStandForTheirEventsInFrameOrder) {
    const auto parsed = InputScriptText::Parse("# a comment line\r\n"
                                               "10 key RightArrow   # pressed for a frame\r\n"
                                               "3 click 1500 540 2\n"
                                               "\n"
                                               "20 swipe 900 500 600 500 3\n"
                                               "30 pad A\n"
                                               "40 stick LeftX -1 5\n"
                                               "50 window 800 600\n"
                                               "50 focus lost\n");
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(Lines(parsed.events), (std::vector<std::string>{
                                        "3 mouse move 1500 540",
                                        "3 mouse down 1500 540",
                                        "5 mouse up 1500 540",
                                        "10 key RightArrow down",
                                        "11 key RightArrow up",
                                        "20 touch down 0 900 500",
                                        "21 touch move 0 800 500",
                                        "22 touch move 0 700 500",
                                        "23 touch move 0 600 500",
                                        "23 touch up 0 600 500",
                                        "30 pad 0 added",
                                        "30 pad 0 down A",
                                        "31 pad 0 up A",
                                        "40 pad 0 axis LeftX -1",
                                        "45 pad 0 axis LeftX 0",
                                        "50 window 800 600",
                                        "50 focus lost",
                                    }));
}

TEST(InputScriptTextTest, PadZeroIsConnectedOnceUnlessTheFileDoesItOrRemovesIt) {
    auto count = [](std::string_view text) {
        int added = 0;
        for (const auto& e : InputScriptText::Parse(text).events) {
            added += e.input.type == T::GamepadAdded;
        }
        return added;
    };
    EXPECT_EQ(count("1 pad A\n2 pad B\n3 stick LeftY 1 2\n"), 1);
    EXPECT_EQ(count("0 pad 0 added\n1 pad A\n"), 1);
    EXPECT_EQ(count("1 pad A\n2 pad 0 removed\n3 pad B\n"), 2);
    // A line that fails does not count as connecting it.
    EXPECT_EQ(count("1 pad A 99999999\n2 pad B\n"), 1);
}

TEST(InputScriptTextTest, AMalformedLineIsNamedAndSkippedAndTheRestPlays) {
    const std::vector<std::string> bad = {
        "x key A",                // frame not a number
        "-1 key A",               // negative frame
        "1000000001 key A",       // beyond the last frame
        "5",                      // no event
        "5 jump",                 // unknown word
        "5 key Banana",           // unknown key
        "5 key A sideways",       // neither a count nor down/up
        "5 key A 1 2",            // too many values
        "5 click 10",             // a point needs two coordinates
        "5 click 10 nan",         // not a finite number
        "5 click 1e9 10",         // beyond the coordinate range
        "5 tap 1 2 -3",           // negative hold
        "5 swipe 1 2 3 4 0",      // a swipe takes at least a frame
        "5 swipe 1 2 3 4 100000", // and at most ten seconds
        "5 touch slide 0 1 2",    // unknown touch phase
        "5 touch down x 1 2",     // finger not a number
        "5 pad Turbo",            // unknown button
        "5 pad 0 axis LeftX 2",   // axis value beyond 1
        "5 pad 0 axis Throttle 1",
        "5 pad 0 wiggle",
        "5 stick LeftX 0.5", // stick needs its frames
        "5 focus gained",
        "5 window 0 600",
        "5 window 800 600 32",
        "999999999 key A 36000", // lets go after the last frame
    };
    for (const std::string& line : bad) {
        const auto parsed = InputScriptText::Parse("1 key A\n" + line + "\n2 key B down\n");
        ASSERT_EQ(parsed.problems.size(), 1u) << line;
        EXPECT_EQ(parsed.problems[0].line, 2) << line;
        EXPECT_FALSE(parsed.problems[0].message.empty());
        EXPECT_EQ(Lines(parsed.events),
                  (std::vector<std::string>{"1 key A down", "2 key A up", "2 key B down"}))
            << line;
    }
}

TEST(InputScriptTextTest, WrittenTextParsesToTheSameEvents) {
    const auto first = InputScriptText::Parse("0 window 1280 720\n"
                                              "1 mouse down 0.1 -2.5 2\n"
                                              "1 mouse up 3.3333333 4\n"
                                              "2 touch cancel 3 1 2\n"
                                              "2 pad 7 axis TriggerRight 0.123456789\n"
                                              "3 pad 7 up DpadLeft\n"
                                              "4 tap 100 200 0\n"
                                              "4 key Alpha9 36000\n"
                                              "5 mouse wheel -2.5\n");
    ASSERT_TRUE(first.problems.empty());
    const auto again = InputScriptText::Parse(InputScriptText::Write(first.events));
    EXPECT_TRUE(again.problems.empty());
    EXPECT_EQ(again.events, first.events);
}

TEST(InputScriptTextTest, ParsedEventsPlayThroughTheScriptAtTheirFrames) {
    InputState state;
    InputScript script(state);
    for (const auto& e : InputScriptText::Parse("2 key Space\n3 tap 10 20\n").events) {
        script.EventAt(e.frame, e.input);
    }
    std::vector<std::pair<bool, bool>> seen; // Space down, mouse button 0 down
    for (int frame = 0; frame < 5; ++frame) {
        script.Step();
        state.BeginFrame();
        seen.emplace_back(state.GetKeyDown(Key::Space), state.GetMouseButtonDown(0));
    }
    EXPECT_EQ(seen,
              (std::vector<std::pair<bool, bool>>{
                  {false, false}, {false, false}, {true, false}, {false, true}, {false, false}}));
    EXPECT_TRUE(script.Done());
}

} // namespace
} // namespace engine
