#include "engine/core/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Blocks of every size, pooled or not, live at once: none may overlap another, and each keeps what was written in it
// while blocks of the same size are given back and taken again around it.
TEST(BlockPool, BlocksInUseNeverShareMemory) {
    std::vector<std::pair<std::byte*, std::size_t>> blocks;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size : {1, 8, 63, 64, 65, 200, 513, 1023, 1024, 1025, 2048, 2049, 5000}) {
            for (int copy = 0; copy < 70; ++copy) {
                auto* block = static_cast<std::byte*>(block_pool::Allocate(size));
                std::memset(block, static_cast<int>(blocks.size() % 251), size);
                blocks.emplace_back(block, size);
            }
        }
        // Give back every other one, so that the next round takes some of them again.
        for (std::size_t i = blocks.size(); i-- > 0;) {
            if (i % 2 == 0) continue;
            block_pool::Free(blocks[i].first, blocks[i].second);
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::vector<std::pair<std::byte*, std::size_t>> sorted = blocks;
    std::ranges::sort(sorted);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_LE(sorted[i - 1].first + sorted[i - 1].second, sorted[i].first);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        EXPECT_EQ(std::count(block, block + size, block[0]), static_cast<std::ptrdiff_t>(size)) << "block " << i;
    }
    for (const auto& [block, size] : blocks) block_pool::Free(block, size);
}

}  // namespace
}  // namespace engine
