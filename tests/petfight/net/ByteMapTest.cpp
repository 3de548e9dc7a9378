#include "petfight/net/ByteMap.h"
#include "petfight/net/Encrypt.h"
#include "petfight/net/NetSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using game::ByteMap;
using game::CpuKernel;
using game::Encrypt;
using game::ScramblerTables;

constexpr uint8_t GUARD = 0xa5;
constexpr size_t MAX_OFFSET = 32;

struct NamedTable {
    std::string id;
    ByteMap::Table table;
};

// The wire's map folded round by round, as the server would compute it.
ByteMap::Table foldRounds(const ScramblerTables& tables, bool forward) {
    ByteMap::Table map{};
    for (int value = 0; value < 256; ++value) {
        uint8_t b = static_cast<uint8_t>(value);
        for (int i = 0; i < Encrypt::ROUNDS; ++i) {
            int round = forward ? i : Encrypt::ROUNDS - 1 - i;
            if (forward) {
                b = tables.sBox[b];
                b ^= tables.key[round];
            } else {
                b ^= tables.key[round];
                b = tables.sBox[b];
            }
        }
        map[value] = b;
    }
    return map;
}

// A valid scrambler: a substitution that undoes itself (random pairs and fixed points) and a random key.
ScramblerTables generatedTables(uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> order(256);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    ScramblerTables tables;
    for (size_t i = 0; i < order.size(); i += 2) {
        bool fixed = random() % 5 == 0;
        tables.sBox[order[i]] = fixed ? order[i] : order[i + 1];
        tables.sBox[order[i + 1]] = fixed ? order[i + 1] : order[i];
    }
    for (uint8_t& k : tables.key) {
        k = static_cast<uint8_t>(random());
    }
    return tables;
}

std::vector<NamedTable> tableSets() {
    std::vector<NamedTable> sets;
    ByteMap::Table identity{};
    std::iota(identity.begin(), identity.end(), 0);
    sets.push_back({"identity", identity});
    ByteMap::Table reversed = identity;
    std::reverse(reversed.begin(), reversed.end());
    sets.push_back({"reversed", reversed});
    // Many bytes to one value, so that a lookup in the wrong row cannot go unseen.
    ByteMap::Table manyToOne{};
    std::mt19937 random(7);
    for (uint8_t& b : manyToOne) {
        b = static_cast<uint8_t>(random() % 3 == 0 ? 0 : random());
    }
    sets.push_back({"many-to-one", manyToOne});

    const ScramblerTables& own = game::NetSettings::defaults().scrambler;
    sets.push_back({"own-sbox", own.sBox});
    sets.push_back({"own-encode", foldRounds(own, true)});
    sets.push_back({"own-decode", foldRounds(own, false)});
    for (uint32_t seed : {1u, 2u, 3u}) {
        ScramblerTables generated = generatedTables(seed);
        EXPECT_TRUE(generated.isValid());
        std::string id = "generated-";
        id += std::to_string(seed);
        sets.push_back({id + "-encode", foldRounds(generated, true)});
        sets.push_back({id + "-decode", foldRounds(generated, false)});
    }
    return sets;
}

std::vector<size_t> lengths() {
    std::vector<size_t> all(80);
    std::iota(all.begin(), all.end(), 0);
    for (size_t length : {95, 96, 97, 127, 128, 129, 255, 256, 257, 511, 1000, 4099, 16384, 16387}) {
        all.push_back(length);
    }
    return all;
}

// Every byte value, in an order that puts each value next to many others.
std::vector<uint8_t> source(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<uint8_t>(i * 167 + i / 256 * 13);
    }
    return bytes;
}

const char* kernelName(CpuKernel kernel) {
    switch (kernel) {
    case CpuKernel::Scalar:
        return "scalar";
    case CpuKernel::Avx2:
        return "avx2";
    }
    return "?";
}

// The output at `offset` in a guarded buffer must be the table lookup of every input byte, and nothing
// around it may change.
void expectMapped(const ByteMap::Table& table, const std::vector<uint8_t>& input,
                  const std::vector<uint8_t>& out, size_t offset) {
    for (size_t i = 0; i < out.size(); ++i) {
        bool inside = i >= offset && i < offset + input.size();
        uint8_t expected = inside ? table[input[i - offset]] : GUARD;
        ASSERT_EQ(out[i], expected) << "at " << i << (inside ? " (inside)" : " (guard)");
    }
}

TEST(ByteMap, EveryKernelGivesThePlainLookupAtAnyLengthAndAlignment) {
    ASSERT_TRUE(game::isKernelAvailable(CpuKernel::Scalar));
    for (CpuKernel kernel : game::availableKernels()) {
        SCOPED_TRACE(kernelName(kernel));
        for (const NamedTable& set : tableSets()) {
            SCOPED_TRACE(set.id);
            for (size_t length : lengths()) {
                SCOPED_TRACE(length);
                const std::vector<uint8_t> input = source(length);
                // Source and destination misaligned independently, and every offset tried in place.
                for (size_t offset = 0; offset < MAX_OFFSET; ++offset) {
                    SCOPED_TRACE(offset);
                    std::vector<uint8_t> from(length + 2 * MAX_OFFSET, GUARD);
                    std::copy(input.begin(), input.end(), from.begin() + static_cast<ptrdiff_t>(offset));
                    const std::vector<uint8_t> fromBefore = from;
                    const size_t toOffset = (offset * 7 + 3) % MAX_OFFSET;
                    std::vector<uint8_t> to(length + 2 * MAX_OFFSET, GUARD);
                    ByteMap::apply(kernel, set.table, from.data() + offset, to.data() + toOffset, length);
                    expectMapped(set.table, input, to, toOffset);
                    ASSERT_EQ(from, fromBefore);

                    ByteMap::apply(kernel, set.table, from.data() + offset, from.data() + offset, length);
                    expectMapped(set.table, input, from, offset);
                }
            }
        }
    }
}

TEST(ByteMap, TheVectorKernelIsChosenWhereTheProcessorHasItAndTheDefaultGivesThePlainBytes) {
    CpuKernel chosen = game::fastestKernel();
    EXPECT_TRUE(game::isKernelAvailable(chosen));
    if (game::isKernelAvailable(CpuKernel::Avx2)) {
        EXPECT_EQ(chosen, CpuKernel::Avx2) << kernelName(chosen);
    }

    // The default path gives the chosen kernel's bytes, and so the plain lookup's.
    const ByteMap::Table table = foldRounds(game::NetSettings::defaults().scrambler, true);
    const std::vector<uint8_t> input = source(16387);
    std::vector<uint8_t> viaDefault(input.size());
    std::vector<uint8_t> viaScalar(input.size());
    ByteMap::apply(table, input.data(), viaDefault.data(), input.size());
    ByteMap::apply(CpuKernel::Scalar, table, input.data(), viaScalar.data(), input.size());
    EXPECT_EQ(viaDefault, viaScalar);
}

} // namespace
