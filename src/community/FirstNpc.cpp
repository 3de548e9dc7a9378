/*
 * Drives a townsperson who walks, acts and speaks. initKind loads the armature, dresses its bones
 * with the pictures of one kind and reads that kind's name and lines. Afterwards play starts a
 * movement: standing shows a random line through setMessage, and the other actions return to a
 * silent stand after a delay.
 */
#include "community/FirstNpc.h"

#include "actors/BoneSkin.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "community/CommunityFiles.h"
#include "ui/BubbleMessage.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/FileUtils.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>

#include <rapidjson/document.h>

const engine::Color4B FirstNpc::MESSAGE_COLOR{106, 79, 61, 255};

namespace {

struct ActionEntry {
    const char* movement;
    // Seconds until the stand comes back; 0: none, the stand says something instead.
    float returnSeconds;
};

// Indexed by the action number, with play checking the range from STAND to CRY, so the entries
// must keep the order of those constants. The quotients are about 3.33 and 1.17 seconds and need
// float operands, as whole numbers would divide to 3 and 1.
constexpr ActionEntry ACTIONS[] = {
    {"stand", 0.0f}, {"hello", 1.5f},         {"happy", 1.5f},
    {"wink", 1.5f},  {"think", 10.0f / 3.0f}, {"cry", 7.0f / 6.0f},
};

const char* const SINGLE_SKIN_BONES[] = {"face",  "body",   "hip",    "hand1",  "hand2",
                                         "shoe1", "shoe2",  "lower1", "lower2", "shin1",
                                         "shin2", "upper1", "upper2", "thigh1", "thigh2"};
// The place in the list becomes the skin's index in setBoneSkin: "winkeyes.png" is 2. Reordering
// would show other eyes for the same index, and the same goes for the mouths.
const char* const EYES[] = {"normaleyes.png", "smileeyes.png", "winkeyes.png", "cryeyes1.png",
                            "cryeyes2.png"};
const char* const MOUTHS[] = {"normalmouth.png", "crymouth.png", "ohmouth.png", "kissmouth.png",
                              "happymouth.png"};
constexpr const char* EYES_BONE = "eyes";
constexpr const char* MOUTH_BONE = "mouth";

} // namespace

// Here a missing armature fails the whole init, since the figure is nothing without it.
bool FirstNpc::init() {
    if (!Npc::init()) {
        return false;
    }
    mArmature = CommunityFiles::loadArmature(CommunityFiles::asset(ARMATURE_ATLAS),
                                             CommunityFiles::asset(ARMATURE_PLIST),
                                             CommunityFiles::asset(ARMATURE_FILE), ARMATURE_NAME);
    if (mArmature == nullptr) {
        return false;
    }
    mArmature->setAnchorPoint({0.5f, 0.0f});
    addChild(mArmature);
    return true;
}

bool FirstNpc::initKind(const char* kind) {
    // The qualified name bypasses virtual dispatch, so an override of init may call initKind
    // without recursing. It must come first because setFigure needs the armature.
    if (!FirstNpc::init()) {
        return false;
    }
    const std::string folder = std::string(KIND_FOLDER) + kind;
    setFigure(CommunityFiles::asset(folder + FIGURE_FOLDER));
    initWordsWithFile(CommunityFiles::asset(folder + WORDS_FILE));
    playStand();
    return true;
}

// Facing is the sign of the horizontal scale, so code that rescales the figure must keep the sign.
bool FirstNpc::isFacingLeft() {
    return getScaleX() < 0.0f;
}

void FirstNpc::playWalk() {
    if (mArmature != nullptr) {
        mLastMovement = MOVEMENT_WALK;
        mArmature->getAnimation()->play(MOVEMENT_WALK);
    }
}

// Only changes the movement and says nothing, unlike play with STAND.
void FirstNpc::playStand() {
    if (mArmature != nullptr) {
        mLastMovement = ACTIONS[STAND].movement;
        mArmature->getAnimation()->play(ACTIONS[STAND].movement);
    }
}

void FirstNpc::play(int action) {
    if (action < STAND || action > CRY || mArmature == nullptr) {
        return;
    }
    const ActionEntry& entry = ACTIONS[action];
    mLastMovement = entry.movement;
    mArmature->getAnimation()->play(entry.movement);
    if (action == STAND) {
        setMessage(getRandomWords());
        return;
    }
    // The delay runs as an action on this node, so stopAllActions also cancels the return to
    // standing. The tag lets that return be found apart from other actions.
    auto* back = engine::Sequence::create(engine::DelayTime::create(entry.returnSeconds),
                                          engine::CallFunc::create([this] { playStand(); }));
    back->setTag(STAND_RETURN_TAG);
    runAction(back);
}

void FirstNpc::playRandomAction() {
    play(static_cast<int>(draw(RANDOM_ACTIONS)));
}

std::string FirstNpc::getRandomWords() {
    // Keeps draw from being asked to choose among zero lines.
    if (mWords.empty()) {
        return "";
    }
    return mWords[static_cast<size_t>(draw(static_cast<long>(mWords.size())))];
}

// Empty text hides the bubble and drops its listener. Other text replaces the bubble and is hidden
// again after MESSAGE_SECONDS.
void FirstNpc::setMessage(const std::string& text) {
    if (text.empty()) {
        mMessageHolder->setVisible(false);
        mMessageHolder->addClickEventListener(nullptr);
        return;
    }
    mMessageHolder->removeAllChildren();
    mMessageHolder->setVisible(true);
    // Cancels the timer of the previous message, which would otherwise hide the new one too early.
    mMessageHolder->stopAllActions();
    mMessageHolder->runAction(engine::Sequence::create(engine::DelayTime::create(MESSAGE_SECONDS),
                                                       engine::CallFunc::create([this] { hideMessage(); })));
    std::vector<std::string> lines = splitToMultipleLines_utf8(text, LINE_WIDTH);
    // Lines beyond the limit are dropped without a sign in the bubble.
    if (lines.size() > MAX_LINES) {
        lines.resize(MAX_LINES);
    }
    mMessageHolder->addChild(tivoro::createYellowBubbleMessage(lines, MESSAGE_FONT_SIZE, MESSAGE_COLOR));
}

// Builds one entry per bone, with a single picture for body parts and several for eyes and mouth.
// File names are appended directly, so the folder must end with a separator: "a/" gives
// "a/normaleyes.png".
std::vector<FirstNpc::BoneConfig> FirstNpc::constructBoneConfigs(const std::string& folder) {
    std::vector<BoneConfig> configs;
    for (const char* bone : SINGLE_SKIN_BONES) {
        configs.push_back({bone, {folder + bone + PICTURE_SUFFIX}});
    }
    BoneConfig eyes{EYES_BONE, {}};
    for (const char* picture : EYES) {
        eyes.skins.push_back(folder + picture);
    }
    configs.push_back(eyes);
    BoneConfig mouth{MOUTH_BONE, {}};
    for (const char* picture : MOUTHS) {
        mouth.skins.push_back(folder + picture);
    }
    configs.push_back(mouth);
    return configs;
}

void FirstNpc::setFigure(const std::string& folder) {
    if (mArmature == nullptr) {
        return;
    }
    for (const BoneConfig& config : constructBoneConfigs(folder)) {
        setBoneSkin(mArmature, config.boneName, config.skins);
    }
}

void FirstNpc::setBoneSkin(engine::armature::Armature* armature, const std::string& boneName,
                           const std::vector<std::string>& skins) {
    if (armature == nullptr) {
        return;
    }
    FigureItem::BoneConfig config;
    config.boneName = boneName;
    for (size_t i = 0; i < skins.size(); ++i) {
        config.skins.push_back({skins[i], static_cast<int32_t>(i)});
    }
    BoneSkin::apply(armature, config);
}

// A file that cannot be parsed leaves name and lines as they were. Lines are appended, so loading
// a second file adds to the first one's, and entries that are no strings are skipped.
void FirstNpc::initWordsWithFile(const std::string& path) {
    rapidjson::Document words;
    if (ConfigFile::load(path, words) != ConfigFile::Outcome::PARSED || !words.IsObject()) {
        return;
    }
    std::string name;
    if (JsonReader::readString(words, WORDS_NAME, name)) {
        setRoleName(name);
    }
    if (const rapidjson::Value* list = JsonReader::findArray(words, WORDS_LIST)) {
        for (const rapidjson::Value& line : list->GetArray()) {
            if (line.IsString()) {
                mWords.emplace_back(line.GetString(), line.GetStringLength());
            }
        }
    }
}

// The order matters. Stopping the actions after the new one had begun would cancel its return to
// standing, and hiding the message last would remove the line a stand has just shown.
void FirstNpc::actInPlace() {
    hideMessage();
    stopAllActions();
    playRandomAction();
}
