#include "support/world_test.h"

using namespace engine;

namespace {

using ListTest = WorldTest;

// Content may leave a list shorter than the code's codes reach: those read the fallback, and none is a fault.
TEST_F(ListTest, ValueOrReadsTheFallbackOutsideTheListWithoutAFault) {
    const List<int> sizes{4, 7};
    EXPECT_EQ(sizes.valueOr(0), 4);
    EXPECT_EQ(sizes.valueOr(1, 9), 7);
    EXPECT_EQ(sizes.valueOr(2), 0);
    EXPECT_EQ(sizes.valueOr(2, 9), 9);
    EXPECT_EQ(sizes.valueOr(-1, 9), 9);
    EXPECT_EQ(List<int>().valueOr(0, 3), 3);
}

}  // namespace
