// The demo session as scripts/run plays it: the desktop host with the demo folder, in a folder of its own
// and with empty settings. Every capture that the session asks for must be written, decode, and show the
// home rather than a blank screen.
#include "support/CaptureCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using stagetest::CaptureCheck;

// A screen that shows rooms, furniture, avatars and labels has far more colours than this.
constexpr size_t MIN_COLOURS = 64;
constexpr const char* LANDSCAPE_GAME = "petFightGame-";

std::vector<std::string> capturesOf(const std::string& script) {
    std::ifstream file(script);
    std::vector<std::string> captures;
    const std::string directive = "!capture ";
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(directive, 0) == 0) {
            captures.push_back(line.substr(directive.size()));
        }
    }
    return captures;
}

TEST(DemoSessionTest, EveryCaptureOfTheDemoShowsTheHome) {
    const std::string demo = STAGE_DEMO_DIR;
    const std::vector<std::string> captures = capturesOf(demo + "demo.script");
    ASSERT_FALSE(captures.empty());
    for (const char* view : {"livingRoom.png", "bedRoom.png", "balcony.png", "livingRoomChat.png",
                             "bedRoomChat.png", "seasideTown.png", "seasideTown-chat.png",
                             "neighborHouse.png", "neighborHouse-roof.png", "petFightGame-loading.png",
                             "petFightGame-lobby.png", "petFightGame-fight.png", "petFightGame-result.png"}) {
        EXPECT_NE(std::find(captures.begin(), captures.end(), view), captures.end()) << view;
    }

    stagetest::TempDir out;
    stagetest::TempDir settings;
    const std::string command = "cd '" + out.path() + "' && STAGE_WRITABLE_PATH='" + settings.path() + "' '" +
                                STAGE_HOST_BINARY + "' --assets '" + demo + "' > host.out 2> host.log";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << out.file("host.log");
    for (const std::string& capture : captures) {
        SCOPED_TRACE(capture);
        const engine::RefPtr<engine::Image> picture = CaptureCheck::decode(out.file(capture));
        ASSERT_TRUE(picture);
        // The pet-fight game has a landscape design and the window turns with it, and back.
        const bool landscape = capture.rfind(LANDSCAPE_GAME, 0) == 0;
        EXPECT_EQ(picture->getWidth(), landscape ? 1920 : 1080);
        EXPECT_EQ(picture->getHeight(), landscape ? 1080 : 1920);
        EXPECT_GE(CaptureCheck::countColours(*picture, MIN_COLOURS), MIN_COLOURS);
    }
}

} // namespace
