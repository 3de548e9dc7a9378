/*
 * Checks the house's special furniture: which attributes each component accepts, what it then
 * shows, and which node the factory makes for an item key. The fixture writes small pictures and
 * armatures into temporary asset and download folders, and many expected positions and scales
 * follow from the sizes chosen there. Most tests run a table of cases, some on a fresh node for
 * each case and some on one node whose state carries over from row to row. Default theme files
 * serve as the fallback, so a test tells a downloaded item from a default one by its texture or by
 * a movement that the default armature lacks.
 */
#include "HouseTestScene.h"

#include "house/Album.h"
#include "house/Calendar.h"
#include "house/Diary.h"
#include "house/Giftbox.h"
#include "house/HouseComponent.h"
#include "house/MissYouCommunity.h"
#include "house/Television.h"

#include <engine/Create.h>
#include <engine/TextureCache.h>
#include <engine/armature/Armature.h>
#include <engine/ui/ImageView.h>

#include <cmath>
#include <functional>
#include <vector>

namespace housetest {
namespace {

using namespace HouseComponent;

// Ends in a slash, as file names are appended to it directly.
const std::string THEME = "stage/default/house/defaultTheme/Tessaroc/";

// The base's own rules, which every subclass replaces.
class PlainComponent : public ComponentSprite {
public:
    static PlainComponent* create() { return engine::create<PlainComponent>(); }
};

class HouseComponentTest : public HouseTestScene {
protected:
    void SetUp() override {
        HouseTestScene::SetUp();
        // The sizes matter to later checks: the middle of this 100 x 130 album is (50, 65), where
        // its home picture sits, and the middle of the 110 x 140 calendar is (55, 70), from which
        // its digit holder is placed.
        mAssets.picture(THEME + "album/album.png", 100, 130, engine::Color4B(250, 230, 150, 255));
        mAssets.picture(THEME + "calendar/calendar.png", 110, 140, engine::Color4B(250, 230, 150, 255));
        mAssets.picture(THEME + "diary/diary.png", 90, 70, engine::Color4B(200, 120, 80, 255));
        mAssets.picture(THEME + "giftbox/giftbox.png", 100, 100, engine::Color4B(200, 60, 80, 255));
        mAssets.picture(THEME + "game/game.png", 140, 110, engine::Color4B(60, 60, 200, 255));
        mAssets.picture(THEME + "moneybox/moneybox.png", 70, 60, engine::Color4B(60, 200, 60, 255));
        mAssets.picture("stage/default/livingRoom/house_album_home.png", 180, 240,
                        engine::Color4B(90, 90, 90, 255));
        mAssets.picture("stage/default/transparent.png", 4, 4, engine::Color4B(0, 0, 0, 0));
        for (const std::string& digit : Calendar::cTogetherPicNames) {
            mAssets.picture("stage/" + digit, 26, 48, engine::Color4B(255, 255, 255, 255));
        }
        // The default television has no "localAD" movement. The downloaded ones written later do,
        // which is how a test sees whose armature is shown.
        writeArmature(mAssets, THEME + "tv/", "TVAnimation", "TVAnimation", {"noAD", "ADplay"}, 220, 150);
        mAssets.text(THEME + "tv/config.json", itemConfig("tv", "landFloor", 2, 1));
        writeArmature(mAssets, THEME + "communityWobboEntrance/", "communityWobboEntrance",
                      "communityWobboEntrance", {"normal", "news"}, 160, 260);
    }

    // The texture cache gives back the same texture for the same path, so equal pointers mean the
    // same picture. The null check keeps a sprite without a texture from matching a picture that
    // fails to load.
    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        return sprite->getTexture() != nullptr &&
               sprite->getTexture() == engine::TextureCache::getInstance()->addImage(picture);
    }

    // Null if there is no child of that name or it is not an armature.
    static engine::armature::Armature* televisionArmature(const Television* television) {
        return dynamic_cast<engine::armature::Armature*>(
            television->getChildByName(Television::ARMATURE_NAME));
    }
};

TEST_F(HouseComponentTest, AttributeResults) {
    const std::string home = "stage/default/livingRoom/house_album_home.png";
    struct Case {
        const char* component;
        std::function<ComponentSprite*()> make;
        std::string name;
        std::string value;
        bool result;
    };
    // Each factory returns its own class; std::function converts the result to the common base, so
    // one table can hold them all.
    const auto album = [] { return Album::create(); };
    const auto calendar = [] { return Calendar::create(); };
    const auto diary = [] { return Diary::create(); };
    const auto giftbox = [] { return Giftbox::create(); };
    const auto entrance = [] { return MissYouCommunity::create(); };
    const auto television = [] { return Television::create(); };
    // An attribute is accepted by the component that knows it and refused by the others: the album
    // refuses a day count, the calendar a home picture. For the calendar an empty count and an
    // unknown colour name still succeed, while "1a" and "-5" are refused for holding something
    // other than digits.
    std::vector<Case> cases = {
        {"album", album, "homePicture", home, true},
        {"album", album, "homePicture", "stage/none.png", false},
        {"album", album, "togetherDay", "12", false},
        {"calendar", calendar, "togetherDay", "12", true},
        {"calendar", calendar, "togetherDay", "", true},
        {"calendar", calendar, "togetherDay", "1a", false},
        {"calendar", calendar, "togetherDay", "-5", false},
        {"calendar", calendar, "digitColor", "blue", true},
        {"calendar", calendar, "digitColor", "purple", true},
        {"calendar", calendar, "homePicture", home, false},
        {"diary", diary, "digitColor", "blue", false},
        {"plain", [] { return PlainComponent::create(); }, "backgroundPicture", THEME + "diary/diary.png",
         true},
        {"plain", [] { return PlainComponent::create(); }, "backgroundPicture", "stage/none.png", false},
        {"plain", [] { return PlainComponent::create(); }, "newMessageNum", "1", false},
    };
    const std::vector<std::pair<const char*, std::function<ComponentSprite*()>>> six = {
        {"album", album},     {"calendar", calendar}, {"diary", diary},
        {"giftbox", giftbox}, {"entrance", entrance}, {"television", television},
    };
    // Adds four cases for each of the six components, 24 in all.
    for (const auto& [component, make] : six) {
        cases.push_back({component, make, "newMessageNum", "0", true});
        cases.push_back({component, make, "newMessageNum", "12", true});
        // None of them falls back to the base's background picture.
        cases.push_back({component, make, "backgroundPicture", THEME + "diary/diary.png", false});
        cases.push_back({component, make, "size", "3", false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + c.name + "=" + c.value);
        // A new node for each case, so no result depends on an earlier attribute.
        ComponentSprite* node = c.make();
        // Stops the test here, as the next line would go through a null pointer.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->setAttr(c.name, c.value), c.result);
    }
}

TEST_F(HouseComponentTest, ObjectAttributes) {
    rapidjson::Document colours;
    // Colour parts have to be texts. A part above the range is cut to it, so "300" becomes 255,
    // while a missing part or a JSON number refuses the whole colour.
    colours.Parse(R"({"full": {"R": "10", "G": "20", "B": "300"}, "noBlue": {"R": "10", "G": "20"},
                      "numbers": {"R": 10, "G": 20, "B": 30}})");
    Calendar* calendar = Calendar::create();
    EXPECT_TRUE(calendar->setAttr(Calendar::ATTR_NAME_DIGIT_COLOR, colours["full"]));
    EXPECT_EQ(calendar->getDigit(3)->getColor(), engine::Color3B(10, 20, 255));
    EXPECT_FALSE(calendar->setAttr(Calendar::ATTR_NAME_DIGIT_COLOR, colours["noBlue"]));
    EXPECT_FALSE(calendar->setAttr(Calendar::ATTR_NAME_DIGIT_COLOR, colours["numbers"]));
    // The two refused colours left the accepted one in place.
    EXPECT_EQ(calendar->getDigit(0)->getColor(), engine::Color3B(10, 20, 255));
    // An object is taken under DIGIT_COLOR and not under "digitColor", which is the name for a
    // colour given as text.
    EXPECT_FALSE(calendar->setAttr("digitColor", colours["full"]));
    EXPECT_FALSE(Album::create()->setAttr(Calendar::ATTR_NAME_DIGIT_COLOR, colours["full"]));

    // Members apply in order; the first refused one, or a value that is neither text nor object, stops
    // the walk.
    rapidjson::Document attrs;
    // The walk shows the 7, sets the colour (1, 2, 3) and stops at "bogus". The green after it is
    // not reached, and what was applied before is not undone.
    attrs.Parse(R"({"togetherDay": "7", "DIGIT_COLOR": {"R": "1", "G": "2", "B": "3"}, "bogus": "x",
                    "digitColor": "green"})");
    EXPECT_FALSE(calendar->setAttrs(attrs));
    EXPECT_TRUE(calendar->getDigit(0)->isVisible());
    EXPECT_EQ(calendar->getDigit(0)->getColor(), engine::Color3B(1, 2, 3));
    // The number 7 is refused although the text "7" was accepted.
    attrs.Parse(R"({"togetherDay": 7})");
    EXPECT_FALSE(calendar->setAttrs(attrs));
    attrs.Parse(R"({"digitColor": "green", "togetherDay": "88"})");
    EXPECT_TRUE(calendar->setAttrs(attrs));
    // Green is the entry at index 5, counted from pink at 0.
    EXPECT_EQ(calendar->getDigit(1)->getColor(), Calendar::cDigitColors[5]);
}

TEST_F(HouseComponentTest, CalendarDigits) {
    Calendar* calendar = Calendar::create();
    calendar->setBackgroundPic(THEME + "calendar/calendar.png");
    // The picture's middle is (55, 70); the holder sits 50 to the left and 73 down from it, at (5,
    // -3).
    EXPECT_EQ(calendar->getDigitHolder()->getPosition(), engine::Vec2(55 - 50, 70 - 73));
    EXPECT_FLOAT_EQ(calendar->getDigitHolder()->getScale(), 0.5f);
    // Until a count is set no digit shows, but each already has the default pink.
    for (size_t i = 0; i < Calendar::DIGITS; ++i) {
        EXPECT_FALSE(calendar->getDigit(i)->isVisible());
        EXPECT_EQ(calendar->getDigit(i)->getColor(), engine::Color3B(255, 179, 185));
    }
    struct Shown {
        char digit;
        engine::Vec2 place;
    };
    struct Case {
        const char* days;
        bool result;
        std::vector<Shown> shown;
    };
    // The rows run in order on one calendar, which is why the refused and the empty count expect
    // the digits of the row before. Digits fill from index 0, the leftmost, and their places
    // depend on how many there are: two start at (60, 130), three at (45, 130). A count too long
    // for the four places keeps its last digits, so "12345" shows 2345. The final "9" checks that
    // going from four digits to one hides the other three.
    const std::vector<Case> cases = {
        {"7", true, {{'7', {75, 120}}}},
        {"42", true, {{'4', {60, 130}}, {'2', {90, 115}}}},
        {"100", true, {{'1', {45, 130}}, {'0', {70, 120}}, {'0', {100, 100}}}},
        {"12345", true, {{'2', {30, 145}}, {'3', {55, 130}}, {'4', {80, 115}}, {'5', {105, 100}}}},
        // Refused or empty: the last count stays.
        {"1a", false, {{'2', {30, 145}}, {'3', {55, 130}}, {'4', {80, 115}}, {'5', {105, 100}}}},
        {"", true, {{'2', {30, 145}}, {'3', {55, 130}}, {'4', {80, 115}}, {'5', {105, 100}}}},
        {"9", true, {{'9', {75, 120}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(calendar->setAttr(Calendar::ATTR_TOGETHER_DAY, c.days), c.result);
        for (size_t i = 0; i < Calendar::DIGITS; ++i) {
            SCOPED_TRACE(i);
            engine::Sprite* digit = calendar->getDigit(i);
            // Fatal on purpose, as a wrong number of visible digits makes the picture and place
            // checks below meaningless.
            ASSERT_EQ(digit->isVisible(), i < c.shown.size());
            if (i < c.shown.size()) {
                // The character's distance from '0' is the index of its picture, so '7' takes
                // entry 7.
                EXPECT_TRUE(shows(
                    digit,
                    "stage/" + Calendar::cTogetherPicNames[static_cast<size_t>(c.shown[i].digit - '0')]));
                EXPECT_EQ(digit->getPosition(), c.shown[i].place);
            }
        }
    }
    struct Colour {
        const char* name;
        engine::Color3B colour;
    };
    // The last two rows are no known colours and give the default pink. As "purple" comes right
    // after green, its pink is set anew and not left over.
    for (const Colour& c : std::vector<Colour>{{"pink", {255, 179, 185}},
                                               {"yellow", {255, 209, 95}},
                                               {"blue", {137, 192, 232}},
                                               {"orange", {255, 169, 131}},
                                               {"coffee", {198, 158, 131}},
                                               {"green", {121, 226, 145}},
                                               {"purple", {255, 179, 185}},
                                               {"", {255, 179, 185}}}) {
        SCOPED_TRACE(c.name);
        calendar->setAttr(Calendar::ATTR_DIGIT_COLOR, c.name);
        EXPECT_EQ(calendar->getDigit(0)->getColor(), c.colour);
        // The count is still "9" here, so digit 3 is hidden: a colour reaches hidden digits too,
        // and they have it ready when a longer count shows them.
        EXPECT_EQ(calendar->getDigit(3)->getColor(), c.colour);
    }
}

TEST_F(HouseComponentTest, BadgeWobble) {
    struct Case {
        const char* component;
        std::function<ComponentSprite*()> make;
        ComponentSprite* node = nullptr;
    };
    // The television and the community entrance have tests of their own, which follow their
    // armature's movement instead.
    std::vector<Case> cases = {
        {"album", [] { return Album::create(); }},
        {"calendar", [] { return Calendar::create(); }},
        {"diary", [] { return Diary::create(); }},
        {"giftbox", [] { return Giftbox::create(); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.component);
        c.node = c.make();
        // Actions advance on nodes in the running scene, so the component has to be added before
        // time passes.
        mScene->addChild(c.node);
        c.node->setPosition(300, 400);
        c.node->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "12");
        EXPECT_GT(c.node->getNumberOfRunningActions(), 0u);
        stagetest::FrameDriver::seconds(0.3);
        // Shows that the wobble moves the node, without which the return checked below would prove
        // nothing.
        EXPECT_NE(c.node->getPosition(), engine::Vec2(300, 400));
        // "0" stops the wobble and puts the node back where it started.
        c.node->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "0");
        // The way back takes a moment too, so the node is checked after 0.35 seconds and not at
        // once.
        stagetest::FrameDriver::seconds(0.35);
        // The position is reached by adding up small steps, hence the tolerance.
        EXPECT_NEAR(c.node->getPositionX(), 300.0f, 1e-3f);
        EXPECT_NEAR(c.node->getPositionY(), 400.0f, 1e-3f);
        EXPECT_FLOAT_EQ(c.node->getRotation(), 0.0f);
        // Neither the wobble nor the movement back is left running.
        EXPECT_EQ(c.node->getNumberOfRunningActions(), 0u);
        // It rocks and pauses for ever: after a whole round and its pause it is still going.
        c.node->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "3");
        // A round of 3.6 seconds, a pause of 3 and half a second more, 7.1 in all, which lands in
        // the second round.
        stagetest::FrameDriver::seconds(3.6 + 3.0 + 0.5);
        EXPECT_GT(c.node->getNumberOfRunningActions(), 0u);
        c.node->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "0");
        stagetest::FrameDriver::seconds(0.35);
        // Stopping in a later round leads back to the same start, so repeated rounds do not let
        // the node drift.
        EXPECT_NEAR(c.node->getPositionX(), 300.0f, 1e-3f);
        EXPECT_NEAR(c.node->getPositionY(), 400.0f, 1e-3f);
    }
}

TEST_F(HouseComponentTest, AlbumPictures) {
    Album* album = Album::create();
    EXPECT_EQ(album->getDefaultBackgroundPicPath(), THEME + "album/album.png");
    EXPECT_FALSE(album->setBackgroundPic("stage/none.png"));
    // The path asked for is remembered although it could not be loaded, while the sprite and the
    // cover show the default. The path is therefore no proof of what is on screen.
    EXPECT_EQ(album->getBackgroundPicPath(), "stage/none.png");
    EXPECT_TRUE(shows(album, THEME + "album/album.png"));
    EXPECT_TRUE(shows(album->getCover(), THEME + "album/album.png"));
    EXPECT_EQ(album->getHomePicture()->getPosition(), engine::Vec2(50, 65));

    const std::string home = "stage/test/home.png";
    mAssets.picture(home, 200, 100, engine::Color4B(10, 10, 10, 255));
    EXPECT_TRUE(album->setAttr(Album::ATTR_HOME_PICTURE, home));
    engine::ui::ImageView* picture = album->getHomePicture();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getFileName(), home);
    // The picture is fitted into 86 x 112 whatever its own shape: 200 x 100 gives the scales 0.43
    // and 1.12.
    EXPECT_FLOAT_EQ(picture->getScaleX(), 86.0f / 200.0f);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 112.0f / 100.0f);
    // The slant of -28 is corrected for the uneven scaling by the ratio of the two scales, 0.43 /
    // 1.12, which gives -10.75 here.
    EXPECT_FLOAT_EQ(picture->getSkewY(), 100.0f * 86.0f * -28.0f / (200.0f * 112.0f));
    // A picture that is not there leaves the old one.
    EXPECT_FALSE(album->setAttr(Album::ATTR_HOME_PICTURE, "stage/test/gone.png"));
    // Checked through the pointer taken earlier: the refused path did not replace the file name.
    EXPECT_EQ(picture->getFileName(), home);
}

TEST_F(HouseComponentTest, TelevisionFolders) {
    Television* television = Television::create();
    ASSERT_NE(televisionArmature(television), nullptr);
    EXPECT_EQ(televisionArmature(television)->getAnimation()->getCurrentMovementID(),
              Television::NO_AD_MOVEMENT);
    EXPECT_EQ(televisionArmature(television)->getPosition(), engine::Vec2(20, 5));
    EXPECT_FALSE(television->hasAdvert());
    // A count other than zero starts the advert movement, and "0" below takes the advert away
    // again.
    EXPECT_TRUE(television->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "5"));
    EXPECT_EQ(televisionArmature(television)->getAnimation()->getCurrentMovementID(),
              Television::AD_MOVEMENT);
    EXPECT_TRUE(television->hasAdvert());
    EXPECT_TRUE(television->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "0"));
    EXPECT_FALSE(television->hasAdvert());

    // A downloaded television with all its files is shown at its own base point; one without its config
    // falls back to the default television.
    writeArmature(mDownloads, "house/9/tv/", "TVAnimation", "TVAnimation", {"noAD", "ADplay", "localAD"});
    // The base point is given as texts and becomes the armature's position, (33, 44) instead of
    // the default (20, 5).
    mDownloads.text("house/9/tv/config.json",
                    R"({"TYPE": "tv", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "33", "Y": "44"}})");
    // Television 8 gets the same armature files but no config, so the missing config alone causes
    // its fallback.
    writeArmature(mDownloads, "house/8/tv/", "TVAnimation", "TVAnimation", {"noAD", "ADplay", "localAD"});
    // Not const, because the setter takes the folder by reference and writes back the one it
    // really used: unchanged for television 9, the default theme's for television 8.
    std::string folder = mDownloadDir.path() + "house/9/tv/";
    television->setBackgroundArmaturePath(folder);
    EXPECT_EQ(folder, mDownloadDir.path() + "house/9/tv/");
    EXPECT_TRUE(televisionArmature(television)->getAnimation()->hasMovement("localAD"));
    EXPECT_EQ(televisionArmature(television)->getPosition(), engine::Vec2(33, 44));
    folder = mDownloadDir.path() + "house/8/tv/";
    television->setBackgroundArmaturePath(folder);
    EXPECT_EQ(folder, THEME + "tv/");
    EXPECT_FALSE(televisionArmature(television)->getAnimation()->hasMovement("localAD"));
    // Each change of folder replaces the armature; after three of them there is still one child.
    EXPECT_EQ(television->getChildrenCount(), 1u);

    // The factory gives a downloaded television its folder.
    auto* downloaded = dynamic_cast<Television*>(createComponent(HouseItem::Key("9", "tv")));
    ASSERT_NE(downloaded, nullptr);
    EXPECT_TRUE(televisionArmature(downloaded)->getAnimation()->hasMovement("localAD"));
}

TEST_F(HouseComponentTest, CommunityEntrance) {
    MissYouCommunity* entrance = MissYouCommunity::create();
    ASSERT_NE(entrance->getEntrance(), nullptr);
    // The armature is shown at half size inside the component.
    EXPECT_FLOAT_EQ(entrance->getEntrance()->getScale(), 0.5f);
    EXPECT_EQ(entrance->getEntrance()->getPosition(), engine::Vec2(42, 90));
    EXPECT_EQ(entrance->getEntrance()->getAnimation()->getCurrentMovementID(),
              MissYouCommunity::NORMAL_MOVEMENT);
    // The component's own sprite is just the transparent picture; what the player sees is the
    // armature on it.
    EXPECT_TRUE(shows(entrance, "stage/default/transparent.png"));
    EXPECT_FALSE(entrance->hasNews());
    entrance->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "3");
    EXPECT_TRUE(entrance->hasNews());
    EXPECT_EQ(entrance->getEntrance()->getAnimation()->getCurrentMovementID(),
              MissYouCommunity::NEWS_MOVEMENT);
    // Back to zero returns the flag and the movement together, so the two stay in step.
    entrance->setAttr(ComponentSprite::ATTR_NEW_MESSAGE_NUM, "0");
    EXPECT_FALSE(entrance->hasNews());
    EXPECT_EQ(entrance->getEntrance()->getAnimation()->getCurrentMovementID(),
              MissYouCommunity::NORMAL_MOVEMENT);
}

TEST_F(HouseComponentTest, Factory) {
    writeItem("1", "album", "{}", 120, 150);
    writeItem("1", "bed", "{}", 300, 200);
    // The bed of item 2 stands for a plain item without a usable picture, for which the factory
    // gives no node.
    writeItem("2", "bed", "{}", 0, 0);
    const std::string folder = mAssetDir.path() + "stage/test/theme/";
    // The vase exists just under this longer ending, and asking for "vase" in the folder has to
    // find it all the same.
    mAssets.picture("stage/test/theme/vase.png.tivoro", 30, 60, engine::Color4B(10, 200, 10, 255));
    mAssets.picture("stage/test/theme/calendar.png", 110, 140, engine::Color4B(10, 200, 10, 255));
    struct Case {
        const char* id;
        HouseItem::Key key;
        bool withFolder;
        // What the node must be, and the picture it shows ("" for none to check).
        std::function<bool(engine::Node*)> isExpected;
        std::string picture;
    };
    // Makes a check for one class. The argument is a typed null pointer that serves to name the
    // class and is never followed. A null node fails the check, as dynamic_cast of null gives
    // null.
    const auto is = [](auto* typed) {
        return [](engine::Node* node) { return dynamic_cast<decltype(typed)>(node) != nullptr; };
    };
    // A plain item is a node that is not one of the special components, so a wrongly chosen
    // component fails here even if it shows the right picture.
    const auto isPlain = [](engine::Node* node) {
        return node != nullptr && dynamic_cast<ComponentSprite*>(node) == nullptr;
    };
    const auto isNull = [](engine::Node* node) { return node == nullptr; };
    // The fallback differs by kind. Albums, diaries, the money box and the like fall back to the
    // default theme's picture when their own is missing, while an ordinary item such as the bed or
    // the lamp gives null. The entrance is made when a folder is given, even one without its
    // files, but not as a downloaded item.
    const std::vector<Case> cases = {
        {"giftbox",
         {"1", "giftbox"},
         false,
         is(static_cast<Giftbox*>(nullptr)),
         THEME + "giftbox/giftbox.png"},
        {"game", {"1", "game"}, false, isPlain, THEME + "game/game.png"},
        {"moneybox", {"1", "moneybox"}, true, isPlain, THEME + "moneybox/moneybox.png"},
        {"television", {"1", "tv"}, false, is(static_cast<Television*>(nullptr)), ""},
        {"downloaded-album",
         {"1", "album"},
         false,
         is(static_cast<Album*>(nullptr)),
         mDownloadDir.path() + "house/1/album/album.png"},
        {"album-without-picture",
         {"7", "album"},
         false,
         is(static_cast<Album*>(nullptr)),
         THEME + "album/album.png"},
        {"diary-without-picture",
         {"7", "diary"},
         false,
         is(static_cast<Diary*>(nullptr)),
         THEME + "diary/diary.png"},
        {"calendar-in-a-folder",
         {"x", "calendar"},
         true,
         is(static_cast<Calendar*>(nullptr)),
         folder + "calendar.png"},
        {"plain-picture", {"1", "bed"}, false, isPlain, mDownloadDir.path() + "house/1/bed/bed.png"},
        {"plain-without-picture", {"2", "bed"}, false, isNull, ""},
        {"variant-file-in-a-folder", {"x", "vase"}, true, isPlain, folder + "vase.png.tivoro"},
        {"missing-in-a-folder", {"x", "lamp"}, true, isNull, ""},
        {"entrance-in-a-folder",
         {"x", "communityWobboEntrance"},
         true,
         is(static_cast<MissYouCommunity*>(nullptr)),
         ""},
        {"entrance-downloaded", {"x", "communityWobboEntrance"}, false, isNull, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Two ways into the factory: with a folder the files are looked for there, without one the
        // key's id leads to the download folder.
        engine::Node* node =
            c.withFolder ? createComponentWithFilePath(c.key, folder) : createComponent(c.key);
        EXPECT_TRUE(c.isExpected(node));
        // Cases without a picture are those that expect null and those drawn by an armature, where
        // the sprite's texture says nothing about the result.
        if (!c.picture.empty()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(shows(sprite, c.picture));
        }
    }
}

} // namespace
} // namespace housetest
