/*
 * Provokes the failures that ExpectLog raises and catches them with EXPECT_NONFATAL_FAILURE.
 */
#include "support/ExpectLog.h"

#include "engine/base/Log.h"

#include <gtest/gtest-spi.h>

TEST(ExpectLog, OnlyExpectedComplaintsPass) {
    Log::Info("harmless");
    EXPECT_NONFATAL_FAILURE(Log::Warning("surprise"), "surprise");
    EXPECT_NONFATAL_FAILURE({ const ExpectLog expected("never said"); }, "never said");
    {
        const ExpectLog expected("disk");
        Log::Error("the disk is full");
        EXPECT_EQ(expected.Count(), 1);
    }
    // The expectation ended with its scope, so the same message fails again.
    EXPECT_NONFATAL_FAILURE(Log::Error("the disk is full"), "disk");
}
