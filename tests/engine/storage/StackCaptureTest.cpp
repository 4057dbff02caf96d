/*
 * Captures call stacks through two nested helpers that are never inlined, so the order of the top
 * frames is known: Inner, then Outer, then the test.
 */
#include "engine/platform/StackCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

[[gnu::noinline]] StackCapture Inner(std::size_t skip) {
    StackCapture stack = StackCapture::Capture(skip);
    // Work after the capture keeps it from becoming a tail call, which could drop this function's
    // frame.
    StackCapture::KeepFrame();
    return stack;
}

[[gnu::noinline]] StackCapture Outer(std::size_t skip) {
    StackCapture stack = Inner(skip);
    StackCapture::KeepFrame();
    return stack;
}

TEST(StackCaptureTest, StartsAtTheCallerAndSkipsWhatItIsAskedTo) {
    const StackCapture direct = Outer(0);
    const StackCapture skipped = Outer(1);
    ASSERT_GE(direct.Size(), 3u);
    // Both captures pass through the same call in Outer, so the return address there is equal; one
    // frame further out the two call sites differ.
    EXPECT_EQ(direct.Address(1), skipped.Address(0));

    const std::vector<StackFrame> frames = direct.Resolve();
    EXPECT_THAT(frames[0].function, ::testing::HasSubstr("Inner"));
    EXPECT_THAT(frames[1].function, ::testing::HasSubstr("Outer"));
    EXPECT_FALSE(frames[0].module.empty());
}

TEST(StackCaptureTest, AnEmptyCaptureResolvesToNothing) {
    const StackCapture empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_TRUE(empty.Resolve().empty());
    EXPECT_EQ(empty.ToString(), "");
}

} // namespace
} // namespace engine
