#include "petfight/net/FrameCodec.h"
#include "petfight/net/Encrypt.h"
#include "petfight/net/NetSettings.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using game::Encrypt;
using game::FrameCodec;
using game::NetSettings;

std::vector<uint8_t> allByteValues(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    }
    return bytes;
}

// The scrambler as the wire defines it, round by round, to check the folded maps against.
uint8_t encodeByRounds(const game::ScramblerTables& tables, uint8_t b) {
    for (int r = 0; r < Encrypt::ROUNDS; ++r) {
        b = tables.sBox[b];
        b ^= tables.key[r];
    }
    return b;
}

class RestoreSettings : public ::testing::Test {
protected:
    void TearDown() override { ASSERT_TRUE(NetSettings::set(NetSettings::defaults())); }
};

TEST(Encrypt, RoundTripsAnyLengthAndMatchesTheRoundDefinition) {
    const game::ScramblerTables& tables = NetSettings::get().scrambler;
    ASSERT_TRUE(tables.isValid());
    for (size_t length :
         {size_t(0), size_t(1), size_t(4), size_t(7), size_t(9), size_t(255), size_t(256), size_t(16384)}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> original = allByteValues(length);
        std::vector<uint8_t> bytes = original;
        Encrypt::encode(bytes.data(), bytes.size());
        for (size_t i = 0; i < length; ++i) {
            ASSERT_EQ(bytes[i], encodeByRounds(tables, original[i])) << i;
        }
        if (length >= 256) {
            EXPECT_NE(bytes, original);
        }
        Encrypt::decode(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, original);
    }
}

TEST(Encrypt, ScramblesEachByteAloneSoAnySplitGivesTheSameBytes) {
    std::vector<uint8_t> whole = allByteValues(300);
    std::vector<uint8_t> split = whole;
    Encrypt::encode(whole.data(), whole.size());
    Encrypt::encode(split.data(), 4);
    Encrypt::encode(split.data() + 4, 1);
    Encrypt::encode(split.data() + 5, split.size() - 5);
    EXPECT_EQ(split, whole);
}

TEST(FrameCodec, HeaderCarriesAnUnsignedLittleEndianLengthScrambledAlone) {
    for (uint32_t length : {0u, 1u, 0x1234u, 16384u, 16385u, 0x80000000u, 0xffffffffu}) {
        SCOPED_TRACE(length);
        FrameCodec::Header header = FrameCodec::encodeHeader(length);
        EXPECT_EQ(FrameCodec::decodeHeader(header.data()), length);
        Encrypt::decode(header.data(), header.size());
        EXPECT_EQ(header[0], length & 0xff);
        EXPECT_EQ(header[3], length >> 24);
    }
}

TEST(FrameCodec, FrameIsHeaderThenScrambledBody) {
    for (const std::string& message :
         {std::string(), std::string("{\"pck_id\":\"1\"}"), std::string(16384, 'x')}) {
        SCOPED_TRACE(message.size());
        std::string frame = FrameCodec::encodeFrame(message);
        ASSERT_EQ(frame.size(), FrameCodec::HEADER_SIZE + message.size());
        EXPECT_EQ(FrameCodec::decodeHeader(reinterpret_cast<const uint8_t*>(frame.data())), message.size());
        std::string body = frame.substr(FrameCodec::HEADER_SIZE);
        Encrypt::decode(body.data(), body.size());
        EXPECT_EQ(body, message);
    }
}

TEST_F(RestoreSettings, TablesAreSettingsAndOnlyASelfUndoingTableIsTaken) {
    NetSettings broken = NetSettings::defaults();
    std::iota(broken.scrambler.sBox.begin(), broken.scrambler.sBox.end(),
              1); // a rotation: no inverse of itself
    std::string before = FrameCodec::encodeFrame("hello");
    EXPECT_FALSE(NetSettings::set(broken));
    EXPECT_EQ(FrameCodec::encodeFrame("hello"), before);

    NetSettings other = NetSettings::defaults();
    other.scrambler.key[0] ^= 0x5a;
    ASSERT_TRUE(NetSettings::set(other));
    std::string changed = FrameCodec::encodeFrame("hello");
    EXPECT_NE(changed, before);
    std::string body = changed.substr(FrameCodec::HEADER_SIZE);
    Encrypt::decode(body.data(), body.size());
    EXPECT_EQ(body, "hello");
}

TEST(NetSettings, DefaultsArePortAndTimeOutOfTheGame) {
    NetSettings settings = NetSettings::defaults();
    EXPECT_EQ(settings.serverPort, 9000);
    EXPECT_FLOAT_EQ(settings.connectTimeoutSeconds, 20.0f);
    EXPECT_FALSE(settings.productionServerHost.empty());
}

} // namespace
