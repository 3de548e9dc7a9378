#pragma once

#include "community/Npc.h"

#include <engine/Geometry.h>

#include <string>
#include <vector>

namespace engine::armature {
class Armature;
}

// A townsperson: the shared armature skinned from the kind's figure folder, a words file with the name
// shown under the feet and the lines said in a yellow bubble, and a few small animations.
class FirstNpc : public Npc {
public:
    enum Action { STAND = 0, HELLO = 1, HAPPY = 2, WINK = 3, THINK = 4, CRY = 5 };

    struct BoneConfig {
        std::string boneName;
        // By display index.
        std::vector<std::string> skins;
    };

    static constexpr const char* ARMATURE_NAME = "npc";
    static constexpr const char* ARMATURE_ATLAS = "person/community/npc/npc0.png";
    static constexpr const char* ARMATURE_PLIST = "person/community/npc/npc0.plist";
    static constexpr const char* ARMATURE_FILE = "person/community/npc/npc.ExportJson";
    static constexpr const char* KIND_FOLDER = "person/community/";
    static constexpr const char* FIGURE_FOLDER = "/figure/";
    static constexpr const char* WORDS_FILE = "/config.json";
    static constexpr const char* WORDS_NAME = "NAME";
    static constexpr const char* WORDS_LIST = "WORDS";
    static constexpr const char* MOVEMENT_WALK = "walk";
    static constexpr const char* PICTURE_SUFFIX = ".png";
    static constexpr int MESSAGE_FONT_SIZE = 40;
    static constexpr int LINE_WIDTH = 14;
    static constexpr size_t MAX_LINES = 3;
    static constexpr float MESSAGE_SECONDS = 2.0f;
    // Random actions draw among the first five.
    static constexpr long RANDOM_ACTIONS = 5;
    static constexpr int STAND_RETURN_TAG = 0x4e50;
    static const engine::Color4B MESSAGE_COLOR;

    bool init() override;
    bool isFacingLeft() override;
    void playWalk() override;
    void playStand() override;
    void playRandomAction() override;
    std::string getRandomWords() override;
    void setMessage(const std::string& text) override;

    // Any value outside the table does nothing.
    void play(int action);
    void setFigure(const std::string& folder);
    static std::vector<BoneConfig> constructBoneConfigs(const std::string& folder);
    // A missing or malformed file leaves the name and the words as they are.
    void initWordsWithFile(const std::string& path);
    // Each skin whose file exists becomes the bone's display at its index.
    static void setBoneSkin(engine::armature::Armature* armature, const std::string& boneName,
                            const std::vector<std::string>& skins);

    engine::armature::Armature* getArmature() const { return mArmature; }
    const std::vector<std::string>& getWords() const { return mWords; }
    // The movement last asked of the armature.
    const std::string& getLastMovement() const { return mLastMovement; }

protected:
    // The kind's figure and words, from its folder under KIND_FOLDER.
    bool initKind(const char* kind);
    // What the shop kinds do instead of a walk.
    void actInPlace();

    engine::armature::Armature* mArmature = nullptr;
    std::vector<std::string> mWords;
    std::string mLastMovement;
};
