/*
 * Checks that a global flag switches the status bar offset between 0 and 50, while the 160 beside
 * it stays.
 */
#include "common/StatusBar.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(StatusBarTest, OffsetsFollowTheLoginFlag) {
    EXPECT_FALSE(tivoro::isStatusbarIncludedInView);
    EXPECT_EQ(tivoro::getPixelNumY_statusbarIncludedInView(), 0);
    EXPECT_EQ(tivoro::calcNavigationBarParam(1080, 1920), std::make_pair(0, 160));
    tivoro::isStatusbarIncludedInView = true;
    EXPECT_EQ(tivoro::getPixelNumY_statusbarIncludedInView(), 50);
    EXPECT_EQ(tivoro::calcNavigationBarParam(0, 0), std::make_pair(50, 160));
    // The flag outlives the test, so it is put back to false.
    tivoro::isStatusbarIncludedInView = false;
}

} // namespace
