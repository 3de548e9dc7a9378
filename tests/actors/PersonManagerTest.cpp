/*
 * Drives PersonManager as the host would: a JSON request goes through StageMessageManager to the
 * handler registered for "person", and HostSpy records what is sent back. The fixture wires that
 * route for each test, and its send helper checks that a request gets exactly one answer. Tests
 * then look at the manager's public fields, at how often its subjects notified an observer, or at
 * the recorded messages. The manager is a singleton that takes the sex of "me" from StageManager,
 * so that flag has to be set before the instance is created.
 */
#include "PersonTestScene.h"
#include "RoleWatch.h"

#include "actors/Boy.h"
#include "actors/FigureResourceManager.h"
#include "actors/Girl.h"
#include "actors/PersonManager.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/StageManager.h"
#include "common/Observer.h"
#include "support/Fixtures.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"

#include <engine/Image.h>
#include <engine/RefPtr.h>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using stagetest::HostSpy;

// The content is pasted in as raw JSON, without quoting or escaping, so a caller can pass
// malformed members on purpose. The sequence number is sent as text.
std::string request(const std::string& content, const std::string& seq = "7") {
    return R"({"SEQ_ID":")" + seq + R"(","MODULE":"person","LEVEL":"scene","CONTENT":)" + content + "}";
}

// Reads in binary mode, since the bytes are written out again as a PNG. A file that can't be
// opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the notifications of every subject it is attached to.
class CountingObserver : public Observer {
public:
    // The first notification of a subject creates its entry at 0 before it is incremented.
    void update(Subject* subject) override { ++counts[subject]; }
    // A subject that never notified has no entry and counts as 0; find is used because operator[]
    // would insert one and isn't available in a const method.
    int count(const Subject& subject) const {
        auto found = counts.find(&subject);
        return found == counts.end() ? 0 : found->second;
    }

    // Keyed by address, so two subjects of the same type are counted apart.
    std::map<const Subject*, int> counts;
};

// Sets up the route from a host request to the manager and back, on top of the scene and the asset
// root of the base class.
class PersonManagerTest : public actorstest::PersonTestScene {
protected:
    // The base class goes first. The message handler must be set before a test sends its first
    // request, or the request would not reach it.
    void SetUp() override {
        PersonTestScene::SetUp();
        StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
        mSpy = std::make_unique<HostSpy>();
    }

    // Undoes SetUp from the end: the spy goes before the stage core is reset, and the base scene
    // goes last.
    void TearDown() override {
        mSpy.reset();
        StageCore::reset();
        PersonTestScene::TearDown();
    }

    // The flag is written before getInstance because the first call creates the manager. If one
    // already exists, the avatars keep their sex; destroy the instance first to change it.
    PersonManager* manager(bool meMale = true) {
        StageManager::getInstance()->mIsMeMale = meMale;
        return PersonManager::getInstance();
    }

    // Sends one request and returns the answer's reason, expecting exactly one answer of that result.
    std::string send(const std::string& content, const std::string& result = "succ") {
        // Messages recorded earlier are left in place, so only those from this index on belong to
        // this request.
        const size_t before = mSpy->count();
        StageMessageManager::getInstance()->platformSendMessageToStage(request(content));
        size_t answers = 0;
        std::string reason;
        for (size_t i = before; i < mSpy->count(); ++i) {
            const HostSpy::Message message = mSpy->message(i);
            // Only answers carry a result. Other messages sent while the request is handled, such
            // as returned file paths, are passed over.
            if (!message.result.empty()) {
                ++answers;
                reason = message.reason;
                EXPECT_EQ(message.result, result) << content;
                EXPECT_EQ(message.seqId, "7");
            }
        }
        // Catches a request that is never answered as well as one answered twice.
        EXPECT_EQ(answers, 1u) << content;
        return reason;
    }

    // Made anew for each test, so its message count starts without the messages of earlier tests.
    std::unique_ptr<HostSpy> mSpy;
};

TEST_F(PersonManagerTest, TheAvatarsAndMenusFollowMySex) {
    struct Case {
        const char* id;
        bool meMale;
        std::vector<Person::Action> meMenu;
        std::vector<Person::Action> spouseMenu;
    };
    // The two menus of "me" differ in one entry, DOG for a male and CAT for a female. The spouse
    // menu of a female "me" has HURT added at the end.
    const Case cases[] = {
        {"male-me",
         true,
         {Person::HAPPY, Person::SICK, Person::DOG, Person::SORRY, Person::SAD, Person::ANGRY},
         {Person::KISS, Person::HUG, Person::BAD, Person::MISS, Person::TOUCH}},
        {"female-me",
         false,
         {Person::HAPPY, Person::SICK, Person::CAT, Person::SORRY, Person::SAD, Person::ANGRY},
         {Person::KISS, Person::HUG, Person::BAD, Person::MISS, Person::TOUCH, Person::HURT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PersonManager* persons = manager(c.meMale);
        ASSERT_NE(persons->mMe, nullptr);
        ASSERT_NE(persons->mSpouse, nullptr);
        EXPECT_EQ(persons->mMe->isMale(), c.meMale);
        EXPECT_EQ(persons->mSpouse->isMale(), !c.meMale);
        EXPECT_TRUE(persons->mMe->mIsMe);
        EXPECT_FALSE(persons->mSpouse->mIsMe);
        EXPECT_EQ(persons->mMeMenuActions, c.meMenu);
        EXPECT_EQ(persons->mSpouseMenuActions, c.spouseMenu);
        // PersonStatus is compared through operator!=, so equality is written as a negated
        // difference. Both avatars start standing, with no location and index 0.
        EXPECT_FALSE(persons->mMeStatus != PersonStatus(PersonStatus::STAND, "", 0));
        EXPECT_FALSE(persons->mSpouseStatus != PersonStatus(PersonStatus::STAND, "", 0));
        EXPECT_EQ(persons->mMeScene, "house");
        EXPECT_EQ(persons->mSpouseScene, "house");
        EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("person"), persons);
        // Needed inside the loop: without it the second case would get the manager of the first,
        // with the wrong sex. It must also take the manager out of the message handler, which
        // would otherwise keep a dangling pointer.
        PersonManager::destroyInstance();
        EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("person"), nullptr);
    }
}

TEST_F(PersonManagerTest, MalformedRequestsAreAnsweredWithTheirReason) {
    struct Case {
        const char* id;
        const char* content;
        const char* reason;
    };
    // A member of the wrong JSON type counts as missing, as with the number 3 for STATUS, the
    // object for FIGURES or the text for ITEMS. "invalid value" is kept for members of the right
    // type whose content isn't accepted, such as the action "carryCat".
    const Case cases[] = {
        {"unknown", R"({"OPERATION":"fly"})", "invalid OPERATION: fly"},
        {"status-no-who", R"({"OPERATION":"setPersonStatus","STATUS":"sad"})", "missing WHO or STATUS"},
        {"status-not-text", R"({"OPERATION":"setPersonStatus","WHO":"me","STATUS":3})",
         "missing WHO or STATUS"},
        {"action-no-action", R"({"OPERATION":"performAction","WHO":"me"})", "missing WHO or ACTION"},
        {"action-bad-who", R"({"OPERATION":"performAction","WHO":"cat","ACTION":"kiss"})",
         "invalid value of WHO"},
        {"action-unknown", R"({"OPERATION":"performAction","WHO":"me","ACTION":"carryCat"})",
         "invalid value of ACTION"},
        {"expand-no-who", R"({"OPERATION":"expandPersonMenu"})", "missing WHO"},
        {"expand-bad-who", R"({"OPERATION":"expandPersonMenu","WHO":"pet"})", "invalid value of WHO"},
        {"dress-no-figures", R"({"OPERATION":"dressFigure","WHO":"me","FIGURES":{}})",
         "missing WHO or FIGURES"},
        {"dress-bad-who", R"({"OPERATION":"dressFigure","WHO":"x","FIGURES":[]})", "invalid value of WHO"},
        {"scene", R"({"OPERATION":"updateSpouseScene"})", "missing SCENE"},
        {"message", R"({"OPERATION":"setSpouseMessage"})", "missing MESSAGE"},
        {"directory", R"({"OPERATION":"setFigureResourceDir"})", "missing DIRECTORY"},
        {"clothes", R"({"OPERATION":"getClothesFilePath"})", "missing CLOTHES"},
        {"me-menu", R"({"OPERATION":"setMeMenu","MENU":"kiss"})", "missing MENU"},
        {"spouse-menu", R"({"OPERATION":"setSpouseMenu"})", "missing MENU"},
        {"chat", R"({"OPERATION":"chatAction","TYPE":"hi"})", "missing TYPE or WHO"},
        {"name", R"({"OPERATION":"setUserName","WHO":"me"})", "missing WHO or NAME"},
        {"login-info", R"({"OPERATION":"setSpouseLoginInfo"})", "missing IS_NEVER_LOGINED"},
        {"estate", R"({"OPERATION":"setEstate"})", "missing ITEMS"},
        {"furniture", R"({"OPERATION":"setFurniture","ITEMS":"x"})", "missing ITEMS"},
        {"house", R"({"OPERATION":"setHouseObject"})", "missing ITEMS"},
        {"roof", R"({"OPERATION":"setRoofObject"})", "missing ITEMS"},
        {"picture-no-type", R"({"OPERATION":"drawEffectPicture","PATH":"/tmp/a.png"})",
         "missing PATH or TYPE"},
        {"picture-bad-type", R"({"OPERATION":"drawEffectPicture","PATH":"/tmp/a.png","TYPE":"pet"})",
         "invalid value of TYPE"},
    };
    // One manager serves all cases, so the checks after the loop cover whatever any of them left
    // behind.
    PersonManager* persons = manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(send(c.content, "fail"), c.reason);
    }
    // Refused requests must not leave a queued action or a changed scene.
    EXPECT_TRUE(persons->mSingleAction.empty());
    EXPECT_TRUE(persons->mCoupleAction.empty());
    EXPECT_EQ(persons->mSpouseScene, "house");
}

TEST_F(PersonManagerTest, AResourceFolderTheCoreRefusesIsAnsweredAsInvalidAndTheOldOneKept) {
    manager();
    FigureResourceManager* resources = FigureResourceManager::getInstance();
    // A valid folder is set first, so the cases below can tell "kept" from "never set".
    const std::string taken = "/data/figures/";
    EXPECT_EQ(send(R"({"OPERATION":"setFigureResourceDir","DIRECTORY":")" + taken + R"("})"),
              "handlePlatformMessage success");
    EXPECT_EQ(resources->getFigureResourceDir(), taken);

    struct Case {
        const char* id;
        // The DIRECTORY member as written in the request's JSON.
        const char* directory;
    };
    // Written as raw JSON literals with their own quotes. The escapes are decoded by the JSON
    // parser, so the manager sees single backslashes and a real NUL inside the text.
    const Case cases[] = {
        {"climbs-out", R"("/data/../etc/")"},     {"parent-only", R"("..")"},
        {"parent-last", R"("/data/figures/..")"}, {"backslashes", R"("C:\\figures\\")"},
        {"nul", R"("/data/fig\u0000ures/")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(send(std::string(R"({"OPERATION":"setFigureResourceDir","DIRECTORY":)") + c.directory + "}",
                       "fail"),
                  "invalid value of DIRECTORY");
        // Checked after each case, so a refused folder that was stored anyway is tied to the case
        // that did it.
        EXPECT_EQ(resources->getFigureResourceDir(), taken);
    }
    // The folder lives in a singleton; destroying it keeps this path out of later tests.
    FigureResourceManager::destroyInstance();
}

TEST_F(PersonManagerTest, PerformActionFillsTheQueueOfItsKind) {
    PersonManager* persons = manager();
    CountingObserver observer;
    // One observer on both queues is enough, since it counts by subject.
    persons->mSingleAction.attach(&observer);
    persons->mCoupleAction.attach(&observer);

    EXPECT_EQ(send(R"({"OPERATION":"performAction","WHO":"me","ACTION":"sad"})"),
              "handlePlatformMessage success");
    // "sad" is neither a single nor a couple action, so the request succeeds but queues nothing.
    EXPECT_TRUE(persons->mSingleAction.empty());
    EXPECT_TRUE(persons->mCoupleAction.empty());

    send(R"({"OPERATION":"performAction","WHO":"spouse","ACTION":"kiss"})");
    send(R"({"OPERATION":"performAction","WHO":"me","ACTION":"hug"})");
    send(R"({"OPERATION":"performAction","WHO":"me","ACTION":"happy"})");
    // Each queued action notifies once: kiss and hug for the couple queue, happy for the single
    // one.
    EXPECT_EQ(observer.count(persons->mCoupleAction), 2);
    EXPECT_EQ(observer.count(persons->mSingleAction), 1);
    // First in, first out: kiss was sent before hug, and it was launched by the spouse.
    EXPECT_EQ(persons->mCoupleAction.getFrontLaunchAction(), Person::KISS);
    EXPECT_FALSE(persons->mCoupleAction.isFrontActionLaunchedByMe());
    persons->mCoupleAction.popAction();
    EXPECT_EQ(persons->mCoupleAction.getFrontLaunchAction(), Person::HUG);
    EXPECT_TRUE(persons->mCoupleAction.isFrontActionLaunchedByMe());
    persons->mCoupleAction.popAction();
    // The queue is already empty after two pops; a third must do no harm, and the front then reads
    // as NONE and not mine.
    persons->mCoupleAction.popAction();
    EXPECT_EQ(persons->mCoupleAction.getFrontLaunchAction(), Person::NONE);
    EXPECT_FALSE(persons->mCoupleAction.isFrontActionLaunchedByMe());
    EXPECT_EQ(persons->mSingleAction.getFrontAction(), Person::HAPPY);
    EXPECT_TRUE(persons->mSingleAction.isFrontActionMine());

    // The observer is a local variable while the queues belong to the manager, so it has to be
    // detached before it goes out of scope.
    persons->mSingleAction.detach(&observer);
    persons->mCoupleAction.detach(&observer);
}

TEST_F(PersonManagerTest, StatusesAndScenesAreStoredAndReported) {
    PersonManager* persons = manager();
    int reports = 0;
    // Counts each report of a changed role through a callback; three requests follow, so three
    // reports are expected.
    actorstest::RoleWatch roles([&] { ++reports; });

    send(
        R"({"OPERATION":"setPersonStatus","WHO":"me","STATUS":"sleep","TAG_LOC":"bed1","ACTION_POINT_INDEX":"2"})");
    // ACTION_POINT_INDEX arrives as the text "2" and is stored as the number 2.
    EXPECT_FALSE(persons->mMeStatus != PersonStatus(PersonStatus::SLEEP, "bed1", 2));
    // Any WHO but "me" is the spouse; a text that names no status gives status 0.
    send(R"({"OPERATION":"setPersonStatus","WHO":"her","STATUS":"carryCat"})");
    // TAG_LOC and ACTION_POINT_INDEX were left out of the request, which gives the empty location
    // and index 0.
    EXPECT_FALSE(persons->mSpouseStatus != PersonStatus(PersonStatus::NONE, "", 0));
    send(R"({"OPERATION":"updateSpouseScene","SCENE":"roof"})");
    EXPECT_EQ(persons->mSpouseScene, "roof");
    EXPECT_EQ(reports, 3);
}

TEST_F(PersonManagerTest, SubjectsNotifyOnTheirRequests) {
    PersonManager* persons = manager();
    CountingObserver observer;
    // The subjects are reached through their common base, so one loop attaches them and another
    // detaches them.
    Subject* subjects[] = {&persons->mSpouseMessage,    &persons->mSpouseNeverLogined,
                           &persons->mChatAction,       &persons->mMeMenuExpand,
                           &persons->mSpouseMenuExpand, &persons->mEstateSubject,
                           &persons->mFurnitureSubject};
    for (Subject* subject : subjects) {
        subject->attach(&observer);
    }

    send(R"({"OPERATION":"setSpouseMessage","MESSAGE":"one"})");
    // Two different texts give two notifications, and the replaced text stays readable as the
    // previous value.
    send(R"({"OPERATION":"setSpouseMessage","MESSAGE":"two"})");
    EXPECT_EQ(persons->mSpouseMessage.getValue(), "two");
    EXPECT_EQ(persons->mSpouseMessage.getPreviousValue(), "one");
    EXPECT_EQ(observer.count(persons->mSpouseMessage), 2);

    send(R"({"OPERATION":"setSpouseLoginInfo","IS_NEVER_LOGINED":"true"})");
    // Repeating the same value does not notify again, so the count below stays at 1.
    send(R"({"OPERATION":"setSpouseLoginInfo","IS_NEVER_LOGINED":"true"})");
    EXPECT_TRUE(persons->mSpouseNeverLogined.getValue());
    EXPECT_EQ(observer.count(persons->mSpouseNeverLogined), 1);

    send(R"({"OPERATION":"chatAction","TYPE":"wave","WHO":"spouse"})");
    EXPECT_EQ(persons->mChatAction.type, "wave");
    EXPECT_EQ(persons->mChatAction.who, "spouse");
    EXPECT_EQ(observer.count(persons->mChatAction), 1);

    send(R"({"OPERATION":"expandPersonMenu","WHO":"spouse"})");
    EXPECT_EQ(observer.count(persons->mSpouseMenuExpand), 1);
    // Only the menu of the person named in WHO is expanded.
    EXPECT_EQ(observer.count(persons->mMeMenuExpand), 0);

    // Entries that can't be parsed, whether an unknown text or a number, become NONE and keep
    // their place, so four entries in give four out.
    send(R"({"OPERATION":"setMeMenu","MENU":["kiss","nothing",7,"carefor"]})");
    EXPECT_EQ(persons->mMeMenuActions,
              (std::vector<Person::Action>{Person::KISS, Person::NONE, Person::NONE, Person::CONCERN}));
    // An empty array is a valid menu and clears the old one; only a missing or non-array MENU is
    // refused.
    send(R"({"OPERATION":"setSpouseMenu","MENU":[]})");
    EXPECT_TRUE(persons->mSpouseMenuActions.empty());

    send(R"({"OPERATION":"setUserName","WHO":"me","NAME":"Ming"})");
    // As with statuses, a WHO other than "me" means the spouse.
    send(R"({"OPERATION":"setUserName","WHO":"other","NAME":"Hong"})");
    // The names go into the module host's login data.
    const std::vector<std::pair<bool, std::string>> names = {
        {true, StageManager::getInstance()->mMyName}, {false, StageManager::getInstance()->mSpouseName}};
    EXPECT_EQ(names, (std::vector<std::pair<bool, std::string>>{{true, "Ming"}, {false, "Hong"}}));

    send(R"({"OPERATION":"setEstate","ITEMS":[{"TYPE":"house","ID":"3"},{"TYPE":"garden","ID":"5"}]})");
    EXPECT_EQ(persons->mEstateCalculator.getFigureKeyByType("house").getId(), "3");
    EXPECT_EQ(persons->mEstateCalculator.getFigureKeyByType("garden").getId(), "5");
    EXPECT_EQ(observer.count(persons->mEstateSubject), 1);

    // An empty list is still a valid request and notifies.
    send(R"({"OPERATION":"setFurniture","ITEMS":[]})");
    EXPECT_EQ(observer.count(persons->mFurnitureSubject), 1);

    // The observer is local to the test, so no subject may keep a pointer to it.
    for (Subject* subject : subjects) {
        subject->detach(&observer);
    }
}

TEST_F(PersonManagerTest, PlacedItemsFallBackToTheDefaultLayout) {
    // Both item lists are in the one layout file, so the house and the roof fall back separately.
    mAssets.writeAsset(
        "stage/default/house/defaultTheme/defaultDressInfo.json",
        R"({"HOUSE_ITEMS":[{"TAG":"d1","ID":"1","TYPE":"bed","X":"1","Y":"2","Z":"-1","FLIPPINGX":"false"}],
                           "ROOF_ITEMS":[{"TAG":"r1","ID":"2","TYPE":"tree","X":"3","Y":"4","Z":"-1","FLIPPINGX":"true"}]})");
    PersonManager* persons = manager();
    CountingObserver observer;
    persons->mHouseObjectSubject.attach(&observer);

    send(
        R"({"OPERATION":"setHouseObject","ITEMS":[{"TAG":"t7","ID":"9","TYPE":"sofa","X":"2.5","Y":"-1","Z":"3","FLIPPINGX":"true"}]})");
    ASSERT_EQ(persons->mHouseObjectSubject.mPosKeys.size(), 1u);
    // X and Y come as text and are stored as floats. The scene comes from the operation, not from
    // the item, and the date gets its default because none was sent.
    const HouseItem::PosKey& sofa = persons->mHouseObjectSubject.mPosKeys[0];
    EXPECT_EQ(sofa.tag, "t7");
    EXPECT_FLOAT_EQ(sofa.x, 2.5f);
    EXPECT_FLOAT_EQ(sofa.y, -1.0f);
    EXPECT_TRUE(sofa.flippingX);
    EXPECT_EQ(sofa.scene, HouseItem::PosKey::HOUSE);
    EXPECT_EQ(sofa.date, "00000000000000000");

    // An empty list does not empty the house: the default layout replaces the sofa, leaving d1 as
    // the single item.
    send(R"({"OPERATION":"setHouseObject","ITEMS":[]})");
    ASSERT_EQ(persons->mHouseObjectSubject.mPosKeys.size(), 1u);
    EXPECT_EQ(persons->mHouseObjectSubject.mPosKeys[0].tag, "d1");
    // The fallback notifies just like a list sent by the host.
    EXPECT_EQ(observer.count(persons->mHouseObjectSubject), 2);

    send(R"({"OPERATION":"setRoofObject","ITEMS":[]})");
    ASSERT_EQ(persons->mRoofObjectSubject.mPosKeys.size(), 1u);
    EXPECT_EQ(persons->mRoofObjectSubject.mPosKeys[0].tag, "r1");
    EXPECT_EQ(persons->mRoofObjectSubject.mPosKeys[0].scene, HouseItem::PosKey::ROOF);
    persons->mHouseObjectSubject.detach(&observer);
}

TEST_F(PersonManagerTest, DressFigureAndLoadModuleApplyTheirElementsInOrder) {
    // Only this hair picture exists, for the girl's figure 4, which suits the female "me" created
    // below.
    mAssets.writeAsset("stage/person/figure/girl/4/hair/hair1.png");
    PersonManager* persons = manager(false);
    // Elements that can't be used are mixed in: a figure of the other sex, the bare number 3 and
    // an unknown operation. None of them stops the others or turns the answer into a failure.
    send(R"({"OPERATION":"loadModule","INIT_DATA":[
        {"OPERATION":"dressFigure","WHO":"me","FIGURES":[{"SEX":"girl","TYPE":"hair","NAME":"4"},
                                                         {"SEX":"boy","TYPE":"hair","NAME":"5"}, 3]},
        {"OPERATION":"updateSpouseScene","SCENE":"bedRoom"},
        {"OPERATION":"fly"}]})");
    // Shows that the scene element ran after the dress element, in spite of the unusable figures
    // in it.
    EXPECT_EQ(persons->mSpouseScene, "bedRoom");
    // Looks for the hair among all figures worn, since an avatar may wear others besides it.
    bool wearsHair = false;
    for (const FigureKey& key : persons->mMe->getFigures()) {
        wearsHair = wearsHair || (key.getType() == "hair" && key.getId() == "4");
    }
    EXPECT_TRUE(wearsHair);
    // The boy's item must not end up on the spouse just because the spouse is male; WHO decides
    // who is dressed.
    for (const FigureKey& key : persons->mSpouse->getFigures()) {
        EXPECT_NE(key.getId(), "5");
    }
}

TEST_F(PersonManagerTest, ClothesFilePathsAreSentBackWithTheirKeys) {
    // The only picture written, so of the three clothes asked for below just the first has a path.
    mAssets.writeAsset("stage/person/figure/boy/3/shirt/preview.png");
    manager();
    send(R"({"OPERATION":"getClothesFilePath","CLOTHES":[
        {"SEX":"boy","TYPE":"shirt","NAME":"3","KEY":"a"},
        {"SEX":"boy","TYPE":"shirt","NAME":"..","KEY":"b"},
        {"SEX":"girl","TYPE":"hair","NAME":"8","KEY":"c"}]})");
    // Two messages are needed: the paths and then the answer to the request.
    ASSERT_GE(mSpy->count(), 2u);
    // The answer comes last, so the message with the paths is the one before it.
    const std::string sent = mSpy->texts()[mSpy->count() - 2];
    rapidjson::Document document;
    document.Parse(sent.c_str());
    ASSERT_TRUE(document.IsObject());
    EXPECT_STREQ(document["MODULE"].GetString(), "person");
    const rapidjson::Value& content = document["CONTENT"];
    EXPECT_STREQ(content["OPERATION"].GetString(), "returnClothesFilePath");
    const rapidjson::Value& clothes = content["CLOTHES"];
    // One entry for each request, in the same order. KEY is handed back unchanged so that the host
    // can match them.
    ASSERT_EQ(clothes.Size(), 3u);
    EXPECT_STREQ(clothes[0]["KEY"].GetString(), "a");
    EXPECT_STREQ(clothes[0]["FILEPATH"].GetString(), "stage/person/figure/boy/3/shirt/preview.png");
    EXPECT_STREQ(clothes[1]["KEY"].GetString(), "b");
    // ".." as a name is not followed and gives an empty path; the entry is still returned. The
    // hair below gets the same because no picture of it exists.
    EXPECT_STREQ(clothes[1]["FILEPATH"].GetString(), "");
    EXPECT_STREQ(clothes[2]["FILEPATH"].GetString(), "");
}

TEST_F(PersonManagerTest, EffectPicturesAreWrittenWhereTheHostSaysAndAnsweredOnce) {
    const std::string bubble =
        readFile(stagetest::fixturePath("ui/stage/default/community/label/person_leftBubble.png"));
    // Any readable PNG will do as the background, as the result has a fixed size whatever this one
    // measures.
    mAssets.writeAsset("stage/default/cloakRoom/photoSessionBackground.png", bubble);
    manager();
    stagetest::TempDir out;
    struct Case {
        const char* id;
        std::string type;
        std::string path;
        const char* result;
        const char* reason;
        int width;
        int height;
    };
    // A path is accepted only if it is absolute, has no ".." part and names a file. The estate
    // case has a valid path but lacks its ground picture, so it fails later and with another
    // reason.
    const std::vector<Case> cases = {
        {"lovers", "lovers", out.path() + "lovers.png", "succ", "", 500, 500},
        {"estate-without-ground", "estate", out.path() + "estate.png", "fail", "picture not written", 0, 0},
        {"relative", "lovers", "lovers.png", "fail", "invalid value of PATH", 0, 0},
        {"dot-dot", "lovers", out.path() + "../lovers.png", "fail", "invalid value of PATH", 0, 0},
        {"folder", "lovers", out.path(), "fail", "invalid value of PATH", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(
            send(R"({"OPERATION":"drawEffectPicture","PATH":")" + c.path + R"(","TYPE":")" + c.type + R"("})",
                 c.result),
            c.reason);
        // Width 0 marks the cases in which no picture is expected.
        if (c.width > 0) {
            engine::RefPtr<engine::Image> image(new engine::Image());
            // Gives up the reference that came with new, leaving the RefPtr as the only holder.
            image->release();
            ASSERT_TRUE(image->initWithImageFile(c.path));
            EXPECT_EQ(image->getWidth(), c.width);
            EXPECT_EQ(image->getHeight(), c.height);
        }
    }
    // A failed drawing must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(out.path() + "estate.png"));

    // With the ground picture in place, the request that failed above now succeeds with the same
    // path.
    mAssets.writeAsset("stage/default/estate/neighborEstateGround.png", bubble);
    // A drawn picture is answered with an empty reason, unlike the general success text of other
    // requests.
    EXPECT_EQ(
        send(R"({"OPERATION":"drawEffectPicture","PATH":")" + out.path() + R"(estate.png","TYPE":"estate"})"),
        "");
    engine::RefPtr<engine::Image> estate(new engine::Image());
    estate->release();
    ASSERT_TRUE(estate->initWithImageFile(out.path() + "estate.png"));
    EXPECT_EQ(estate->getWidth(), 140);
    EXPECT_EQ(estate->getHeight(), 110);

    // Inside a "loadModule" the picture is drawn and only the loading request is answered.
    EXPECT_EQ(send(R"({"OPERATION":"loadModule","INIT_DATA":[{"OPERATION":"drawEffectPicture","PATH":")" +
                   out.path() + R"(again.png","TYPE":"lovers"}]})"),
              "handlePlatformMessage success");
    EXPECT_TRUE(std::filesystem::exists(out.path() + "again.png"));
}

TEST_F(PersonManagerTest, TappingTheBubbleKeepsTheMessageAndOpensTheChat) {
    PersonManager* persons = manager();
    send(R"({"OPERATION":"setSpouseMessage","MESSAGE":"miss you"})");
    Person* spouse = persons->mSpouse;
    // The avatar must be in the running scene to receive the tap, and it has a position there
    // before the tap point is worked out.
    mScene->addChild(spouse);
    spouse->setPosition(300, 500);
    spouse->setMessage(persons->mSpouseMessage.getValue());
    // Lets the scene run a frame so that the bubble is laid out before its position is read.
    step();
    // Relies on the order of the bubble's children: the second one is the part that takes the tap.
    const engine::Node* cover = spouse->getBubbleNode()->getChildren()[1];
    const engine::Vec2 centre = cover->convertToWorldSpace(
        engine::Vec2{cover->getContentSize().width / 2, cover->getContentSize().height / 2});
    // Drops the messages of the request above, so the count of 1 below means the tap alone.
    mSpy->clear();
    tap(centre.x, centre.y);
    // The text moves to mLastSpouseMessage before the current message is emptied, so the chat can
    // still refer to it.
    EXPECT_EQ(persons->mLastSpouseMessage, "miss you");
    EXPECT_EQ(persons->mSpouseMessage.getValue(), "");
    EXPECT_FALSE(spouse->getBubbleNode()->isVisible());
    ASSERT_EQ(mSpy->count(), 1u);
    EXPECT_EQ(mSpy->lastMessage().module, "person");
    EXPECT_EQ(mSpy->lastMessage().operation, "transition");
    EXPECT_NE(mSpy->last().find(R"("TO_VIEW":"chat")"), std::string::npos);
    // Takes the avatar back out of the scene, since the manager and the scene are torn down
    // separately.
    spouse->removeFromParent();
}

TEST_F(PersonManagerTest, SendMeActionMessageNamesTheActionByItsText) {
    manager()->sendMeActionMessage(Person::CONCERN);
    ASSERT_EQ(mSpy->count(), 1u);
    EXPECT_EQ(mSpy->lastMessage().operation, "performAction");
    EXPECT_NE(mSpy->last().find(R"("WHO":"me")"), std::string::npos);
    // The written text is "concern", although incoming requests must say "carefor" for the same
    // action.
    EXPECT_NE(mSpy->last().find(R"("ACTION":"concern")"), std::string::npos);
}

TEST_F(PersonManagerTest, TheFullFrameRateIsNeededForAShownAvatarInAFastAction) {
    // Asked before the manager is created: without avatars the answer is no.
    EXPECT_FALSE(PersonManager::needsFullFrameRate());
    PersonManager* persons = manager();
    // The kiss needs the full rate and standing does not, so the result depends on "me" alone
    // until the spouse walks.
    persons->mMe->play(Person::KISS);
    persons->mSpouse->play(Person::STAND);
    // Not in the running scene: not shown.
    EXPECT_FALSE(PersonManager::needsFullFrameRate());
    mScene->addChild(persons->mMe);
    mScene->addChild(persons->mSpouse);
    EXPECT_TRUE(PersonManager::needsFullFrameRate());
    // Sleeping and standing both manage with the low rate, so nothing on screen needs the full
    // one.
    persons->mMe->play(Person::SLEEP);
    EXPECT_FALSE(PersonManager::needsFullFrameRate());
    persons->mSpouse->play(Person::WALK);
    EXPECT_TRUE(PersonManager::needsFullFrameRate());
    // The spouse is still walking, but a hidden avatar doesn't count as shown.
    persons->mSpouse->setVisible(false);
    EXPECT_FALSE(PersonManager::needsFullFrameRate());
    persons->mMe->removeFromParent();
    persons->mSpouse->removeFromParent();
}

} // namespace
