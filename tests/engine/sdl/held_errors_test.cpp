/*
 * Checks that text reaching standard error during the life of an sdl::HeldErrors is dropped,
 * unless passOn() is called before its scope ends.
 */
#include "engine/sdl/held_errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace cinema {
namespace {

TEST(HeldErrors, ReachStandardErrorOnlyWhenPassedOn) {
    for (const bool passOn : {false, true}) {
        testing::internal::CaptureStderr();
        std::fputs("before\n", stderr);
        {
            sdl::HeldErrors held;
            std::fputs("a library's complaint\n", stderr);
            // write() goes straight to the descriptor, so holding back stdio's stream alone would
            // let these 27 bytes through.
            ASSERT_EQ(write(STDERR_FILENO, "and one written past stdio\n", 27), 27);
            if (passOn) held.passOn();
        }
        std::fputs("after\n", stderr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  passOn ? "before\na library's complaint\nand one written past stdio\nafter\n" : "before\nafter\n");
    }
}

}  // namespace
}  // namespace cinema
