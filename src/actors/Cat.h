#pragma once

#include "actors/FigureItem.h"
#include "actors/FigureKey.h"

#include <engine/Node.h>
#include <engine/RefPtr.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::armature {
class Armature;
}
namespace engine::ui {
class Button;
}

// The couple's pet, a cat or a dog: the armature "catcatcat" dressed from figure keys, its numbered
// actions, a speech bubble and the treasure-hunt countdown with its treasure box. Frame thread only.
class Cat : public engine::Node {
public:
    enum Action : int32_t {
        NONE = 0,
        STAND = 1,
        WALK = 2,
        FEED = 3,
        JUMP_BACK = 4,
        TOUCH = 5,
        CARRY = 6,
        PLAY = 7,
        SLEEP = 8,
        FEED_SUPERFOOD = 9,
        PK = 10,
    };
    enum Species : int32_t { CAT = 0, DOG = 1 };

    // Gets the tapped cat.
    using TapCallback = std::function<void(Cat*)>;

    static constexpr float DEFAULT_BUBBLE_REFERENCE_LINE_X = 540.0f;
    static constexpr int32_t MIN_LEVEL = 1;
    static constexpr int32_t MAX_LEVEL = 15;
    static constexpr int BUBBLE_LINE_WIDTH = 10;
    static constexpr int BUBBLE_FONT_SIZE = 40;

    static constexpr const char* ARMATURE_NAME = "catcatcat";
    static constexpr const char* ARMATURE_PICTURE = "stage/person/livingRoom/catcatcat/catcatcat0.png";
    static constexpr const char* ARMATURE_PLIST = "stage/person/livingRoom/catcatcat/catcatcat0.plist";
    static constexpr const char* ARMATURE_FILE = "stage/person/livingRoom/catcatcat/catcatcat.ExportJson";
    static constexpr const char* TREASURE_LIGHT_PICTURE = "stage/default/livingRoom/treasureLight.png";
    static constexpr const char* TREASURE_BOX_PICTURE = "stage/default/livingRoom/treasureBox.png";
    static constexpr const char* TREASURE_STAR_PICTURE = "stage/default/livingRoom/treasureStar.png";
    static constexpr const char* FEED_BONE = "feed";
    static constexpr const char* SUPERFOOD_FOLDER = "pet/superfood/standard/";
    static constexpr const char* DEFAULT_FOOD_FOLDER = "pet/superfood/default/";
    static constexpr const char* SPECIES_TYPE = "species";
    static constexpr const char* SKIN_TYPE = "skin";
    static constexpr const char* OPERATION_FEED_CAT = "feedCat";
    static constexpr const char* OPERATION_TIME_TO_GET_GEOCACHE = "timeToGetGeocache";
    static constexpr const char* BUBBLE_CHECK_KEY = "catBubbleDirection";
    static constexpr const char* COUNTDOWN_KEY = "catGeocacheCountdown";

    // Null when initialisation fails; autoreleased.
    static Cat* create();
    bool init() override;
    ~Cat() override;

    // The worn keys in ascending type name.
    virtual std::vector<FigureKey> getFigures() const;
    // Takes keys of owner "pet" or of the pet's species word; an outfit is put on part by part.
    virtual void dressFigure(const FigureKey& key);
    void dressFigures(const std::vector<FigureKey>& keys);

    // Puts on the species' base figure and its transparent outfit and skin.
    void setSpecies(Species species);
    Species getSpecies() const { return mSpecies; }
    // Below 1 ignored, above 15 taken as 15; replays the current action under the new level's name.
    void setLevel(int32_t level);
    int32_t getLevel() const { return mLevel; }
    // Plays an action whose animation the armature has; any other action changes nothing.
    void play(Action action);
    Action getCurrentAction() const { return mCurrentAction; }

    bool isFacingLeft() const;
    void setFaceLeft(bool faceLeft);

    // Puts each skin whose file exists on the named bone at its display index.
    void setBoneSkin(const FigureItem::BoneConfig& config);
    void setIsSuperFeed(bool superFeed);

    // Shows the text in a bubble (an empty text hides it); a feed message sends "feedCat" when tapped.
    // During a treasure hunt the text is only stored.
    void setMessage(const std::string& message, bool isFeedMessage);
    const std::string& getMessage() const { return mMessage; }
    // True when the cat stands right of the bubble reference line in its parent.
    bool shouldBubbleFaceLeft() const;

    void startGeocache(int32_t seconds);
    void stopGeocache();
    bool isGeocacheActive() const { return mGeocacheActive; }
    // False once the countdown has run out (the box stays shown) or was stopped.
    bool isGeocacheCountingDown() const { return isScheduled(COUNTDOWN_KEY); }
    int32_t getGeocacheSecondsLeft() const { return mGeocacheSecondsLeft; }

    void setTapCallback(TapCallback callback) { mTapCallback = std::move(callback); }
    engine::armature::Armature* getArmature() const { return mArmature.get(); }
    engine::Node* getBubbleHolder() const { return mBubbleHolder; }
    engine::ui::Button* getTouchButton() const { return mTouchButton; }

    static std::string getSpeciesWord(Species species);
    static bool canActionUseLowFrameRate(Action action);
    // Level prefix + the action's base name; "" for an action without one.
    static std::string parseActionNameWithLevel(Action action, int32_t level);
    static std::string parseActionToProtocolName(Action action);
    // The host's action names read as 3 to 9; any other text ("pk" included) reads as 0.
    static Action parseProtocolNameToAction(const std::string& name);
    // Hours without a leading zero, minutes and seconds with two digits: 3725 gives "1:02:05".
    static std::string formatCountdown(int32_t seconds);

protected:
    friend class engine::Creation;
    Cat() = default;

private:
    void onBubbleTapped(bool isFeedMessage);
    void scheduleBubbleCheck();
    void checkBubbleDirection();
    void countdown();
    void buildTreasureDisplay();
    engine::Node* createBubble(const std::vector<std::string>& lines) const;
    engine::Node* createTreasureBox() const;

    engine::RefPtr<engine::armature::Armature> mArmature;
    TapCallback mTapCallback;
    bool mInitialised = false;
    int32_t mLevel = MIN_LEVEL;
    Action mCurrentAction = NONE;
    float mBubbleReferenceLineX = DEFAULT_BUBBLE_REFERENCE_LINE_X;
    bool mBubbleFacesLeft = false;
    engine::Node* mBubbleHolder = nullptr;
    std::string mMessage;
    Species mSpecies = CAT;
    std::map<std::string, FigureKey> mFigures;
    engine::ui::Button* mTouchButton = nullptr;
    bool mGeocacheActive = false;
    int32_t mGeocacheSecondsLeft = 0;
};
