/*
 * Repeats each count, including zero, fifty times, since an index lost or run twice between
 * threads may show up only now and then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/workers.h"

namespace {

TEST(Workers, RunEachIndexOnceWhateverTheCount) {
    for (int round = 0; round < 50; ++round)
        for (int count : {0, 1, 2, 9, 1000}) {
            std::vector<int> runs(count);
            workers::for_each_index(count, [&](int i) { ++runs[i]; });
            EXPECT_EQ(std::ranges::count(runs, 1), count) << count;
        }
}

}  // namespace
