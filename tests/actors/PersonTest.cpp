/*
 * Checks how the Boy and Girl avatars dress, play actions, turn, show message bubbles and answer
 * taps, seen largely through their armatures. Free helpers reduce an avatar to plain values, the
 * current movement id and the worn figures as text, while the fixture adds avatars to the scene.
 * Outfit files are written before the avatar that wears them is added, and effects that depend on
 * time or frames are read after a step. The last test works without the fixture and covers an
 * avatar whose armature files are absent.
 */
#include "PersonTestScene.h"

#include "actors/Boy.h"
#include "actors/Girl.h"
#include "actors/PersonManager.h"
#include "bridge/host/StageManager.h"
#include "ui/Button.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/armature/Armature.h>
#include <engine/armature/Bone.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using actorstest::PersonTestScene;

// A person that is not a Boy is cast to Girl without a check, so passing another kind of Person
// would be undefined behaviour.
engine::armature::Armature* armatureOf(Person* person) {
    if (auto* boy = dynamic_cast<Boy*>(person)) {
        return boy->getArmature();
    }
    return static_cast<Girl*>(person)->getArmature();
}

std::string movementOf(Person* person) {
    return armatureOf(person)->getAnimation()->getCurrentMovementID();
}

// Gives owner/type/id, such as boy/hair/5, in the order the avatar holds its figures, so comparing
// two results also compares order.
std::vector<std::string> figureTexts(const Person* person) {
    std::vector<std::string> texts;
    for (const FigureKey& key : person->getFigures()) {
        texts.push_back(key.getOwner() + "/" + key.getType() + "/" + key.getId());
    }
    return texts;
}

class PersonTest : public PersonTestScene {
protected:
    Person* addBoy() {
        Boy* boy = Boy::create();
        mScene->addChild(boy);
        return boy;
    }
    Person* addGirl() {
        Girl* girl = Girl::create();
        mScene->addChild(girl);
        return girl;
    }
};

// Types start at item 0, then the default suit goes on top. The childe suit here names eyes 3, so
// the boy has 0 everywhere except boy/eyes/3. No suit is written for the girl, and her figures all
// stay at 0.
TEST_F(PersonTest, InitWearsTheEmptyItemOfEveryOutfitTypeThenTheDefaultOutfit) {
    mAssets.writeAsset("stage/person/figure/boy/childe/suit/boneConfig.json",
                       R"({"COMPONENTS": [{"TYPE": "eyes", "ID": "3"}]})");
    mAssets.writeAsset("stage/person/figure/boy/3/eyes/normaleyes.png");
    mAssets.writeAsset("stage/person/figure/boy/3/eyes/angryeyes.png");
    Person* boy = addBoy();

    std::vector<std::string> expected;
    for (const std::string& type : FigureItem::getTypesOfSuit("boy")) {
        expected.push_back("boy/" + type + "/" + (type == "eyes" ? "3" : "0"));
    }
    EXPECT_EQ(figureTexts(boy), expected);
    EXPECT_TRUE(boy->isMale());
    // The armature's own display sits at index 0; the outfit's eyes fill indexes 0 and 1.
    EXPECT_EQ(armatureOf(boy)->getBone("normaleyes")->getDisplayCount(), 2u);

    Person* girl = addGirl();
    EXPECT_FALSE(girl->isMale());
    ASSERT_FALSE(girl->getFigures().empty());
    for (const FigureKey& key : girl->getFigures()) {
        EXPECT_EQ(key.getOwner(), "girl");
        EXPECT_EQ(key.getId(), "0") << key.getType();
    }
    EXPECT_EQ(girl->getFigures().size(), FigureItem::getTypesOfSuit("girl").size());
}

TEST_F(PersonTest, DressFigureKeepsToTheAvatarsOwnerAndSpreadsOutfits) {
    mAssets.writeAsset("stage/person/figure/boy/8/suit/boneConfig.json",
                       R"({"COMPONENTS": [{"TYPE": "hair", "ID": "5"}, {"TYPE": "eyes", "ID": "6"}]})");
    mAssets.writeAsset("stage/person/figure/boy/5/hair/hair1.png");
    mAssets.writeAsset("stage/person/figure/boy/6/eyes/normaleyes.png");
    mAssets.writeAsset("stage/person/figure/boy/6/eyes/angryeyes.png");
    // This picture exists, so the girl's hair is refused for its owner and not for want of a file.
    mAssets.writeAsset("stage/person/figure/girl/9/hair/hair1.png");
    Person* boy = addBoy();
    engine::armature::Bone* hair = armatureOf(boy)->getBone("hair1");
    engine::armature::Bone* eyes = armatureOf(boy)->getBone("normaleyes");
    const std::vector<std::string> before = figureTexts(boy);
    // Kept to tell by pointer whether the bone's display was swapped: the same after the two
    // refused items, different after the suit.
    const engine::Node* setupHair = hair->getDisplayRenderNode();
    ASSERT_EQ(eyes->getDisplayCount(), 1u);

    boy->dressFigure(FigureKey("girl", "hair", "9"));
    boy->dressFigure(FigureKey("pet", "dress", "1"));
    EXPECT_EQ(figureTexts(boy), before);
    EXPECT_EQ(hair->getDisplayRenderNode(), setupHair);

    // A suit is stored as its parts: suit 8 becomes boy/hair/5 and boy/eyes/6, and no suit entry
    // may remain among the figures.
    boy->dressFigures({FigureKey("boy", "suit", "8")});
    const std::vector<std::string> after = figureTexts(boy);
    for (const std::string& text : after) {
        EXPECT_EQ(text.find("/suit/"), std::string::npos) << text;
    }
    EXPECT_NE(std::find(after.begin(), after.end(), "boy/hair/5"), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "boy/eyes/6"), after.end());
    EXPECT_NE(hair->getDisplayRenderNode(), setupHair);
    // Skins go to their display index; pictures that exist nowhere are skipped.
    EXPECT_EQ(eyes->getDisplayCount(), 2u);
}

// The same action can play different movements on the two avatars. KISS gives boykiss and
// girlkiss, KISSED crosses them over, and TOUCHED gives dog for the boy and cat for the girl.
TEST_F(PersonTest, ActionsPlayTheAvatarsAnimation) {
    struct Case {
        const char* id;
        Person::Action action;
        const char* boy;
        const char* girl;
    };
    const Case cases[] = {
        {"walk", Person::WALK, "walk", "walk"},
        {"second-stand", Person::STAND_2, "stand2", "stand2"},
        {"kiss", Person::KISS, "boykiss", "girlkiss"},
        {"kissed", Person::KISSED, "girlkiss", "boykiss"},
        {"touched", Person::TOUCHED, "dog", "cat"},
        {"stand-hugged", Person::STAND_HUGGED, "girlHug", "boyHug"},
        {"happy", Person::HAPPY, "glad", "glad"},
        {"speechless", Person::SPEECHLESS, "wordless", "wordless"},
        {"protocol-text", Person::BIGAUNT, "bigaunt", "bigaunt"},
        {"pet-handling", Person::PICKUP_CAT, "pickupCat", "pickupCat"},
        {"unnamed", Person::UNNAMED_45, "walk", "walk"},
        // Nothing is played: the stand before stays.
        {"bad", Person::BAD, "stand", "stand"},
        {"none", Person::NONE, "stand", "stand"},
        // The armature has no such movement.
        {"missing-movement", Person::EAT, "stand", "stand"},
    };
    Person* boy = addBoy();
    Person* girl = addGirl();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting each row from STAND makes an expected stand mean that the action left the
        // movement alone.
        boy->play(Person::STAND);
        girl->play(Person::STAND);
        boy->play(c.action);
        girl->play(c.action);
        // The action is stored even when no movement starts: after BAD the boy reports BAD while
        // his armature still plays stand.
        EXPECT_EQ(boy->getAction(), c.action);
        EXPECT_EQ(movementOf(boy), c.boy);
        EXPECT_EQ(movementOf(girl), c.girl);
    }
}

// Turning the avatar negates x offsets and rotation but not heights: the sleeping boy's rotation
// goes from 55 to -55 and his bubble from {20, 80} to {-20, 80}.
TEST_F(PersonTest, PosturesMoveTheTouchAreaAndTheBubble) {
    struct Case {
        const char* id;
        bool boy;
        bool mirrored;
        Person::Action action;
        engine::Vec2 touch;
        float rotation;
        engine::Vec2 bubble;
    };
    const Case cases[] = {
        {"boy-sleep", true, false, Person::SLEEP, {0, 0}, 55, {20, 80}},
        {"boy-sleep-mirrored", true, true, Person::SLEEP, {0, 0}, -55, {-20, 80}},
        {"boy-sit", true, false, Person::SHAKE_LEG_SIT, {30, 155}, 0, {20, 320}},
        {"girl-sit-mirrored", false, true, Person::SHAKE_LEG_SIT, {-65, 140}, 0, {-100, 290}},
        {"girl-walk", false, false, Person::WALK, {0, 205}, 0, {0, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Person* person = c.boy ? addBoy() : addGirl();
        if (c.mirrored) {
            // Mirrored is relative to the starting side, which is right for the boy and left for
            // the girl.
            person->setFaceLeft(!person->isFacingLeft());
        }
        // Sleeping first tilts the touch area, so the rows expecting rotation 0 also prove that
        // the next action straightens it.
        person->play(Person::SLEEP);
        person->play(c.action);
        EXPECT_EQ(person->getTouchButton()->getPosition().x, c.touch.x);
        EXPECT_EQ(person->getTouchButton()->getPosition().y, c.touch.y);
        EXPECT_EQ(person->getTouchButton()->getRotation(), c.rotation);
        EXPECT_EQ(person->getBubbleNode()->getPosition().x, c.bubble.x);
        EXPECT_EQ(person->getBubbleNode()->getPosition().y, c.bubble.y);
        person->removeFromParent();
    }
}

// The boy's follow-up starts between 0.8 and 0.85 seconds, while the girl stays in sorry. In the
// second half WALK comes at 0.5 and time runs on to 1.5, so a follow-up still pending would have
// replaced walk by then.
TEST_F(PersonTest, TheBoysSorryEndsInItsFollowUpUnlessAnotherActionCameFirst) {
    Person* boy = addBoy();
    Person* girl = addGirl();
    boy->play(Person::SORRY);
    girl->play(Person::SORRY);
    step(0.8f);
    EXPECT_EQ(movementOf(boy), "sorry");
    step(0.05f);
    EXPECT_EQ(movementOf(boy), "boysorry");
    EXPECT_EQ(movementOf(girl), "sorry");

    boy->play(Person::SORRY);
    step(0.5f);
    boy->play(Person::WALK);
    step(1.0f);
    EXPECT_EQ(movementOf(boy), "walk");
}

// A negative armature scale means turned away from the starting side, not facing left: the boy has
// it when facing left, the girl when facing right.
TEST_F(PersonTest, FacingAndLastFrame) {
    Person* boy = addBoy();
    Person* girl = addGirl();
    EXPECT_FALSE(boy->isFacingLeft());
    EXPECT_TRUE(girl->isFacingLeft());
    boy->setFaceLeft(true);
    // Repeated to show that the call sets a side and does not toggle it.
    boy->setFaceLeft(true);
    EXPECT_TRUE(boy->isFacingLeft());
    EXPECT_LT(armatureOf(boy)->getScaleX(), 0.0f);
    girl->setFaceLeft(false);
    EXPECT_FALSE(girl->isFacingLeft());
    EXPECT_LT(armatureOf(girl)->getScaleX(), 0.0f);

    boy->playLastFrame(Person::WALK);
    EXPECT_EQ(movementOf(boy), "walk");
    EXPECT_EQ(armatureOf(boy)->getAnimation()->getCurrentFrameIndex(), MOVEMENT_FRAMES - 1);
}

// The probe reads the action from inside play, so play must store the new action before asking for
// the frame rate. BAD starts no movement and still asks.
TEST_F(PersonTest, EveryPlayAsksForTheFrameRateWithTheNewAction) {
    std::vector<Person::Action> seen;
    Person* boy = addBoy();
    StageManager::getInstance()->setFullFrameRateProbe([&] {
        seen.push_back(boy->getAction());
        return false;
    });
    boy->play(Person::KISS);
    boy->play(Person::BAD);
    // The probe refers to locals of this test while StageManager is a shared instance, so it is
    // removed before they go out of scope.
    StageManager::getInstance()->setFullFrameRateProbe(nullptr);
    EXPECT_EQ(seen, (std::vector<Person::Action>{Person::KISS, Person::BAD}));
}

TEST_F(PersonTest, TappingTheTouchAreaRunsTheClickCallback) {
    Person* boy = addBoy();
    boy->setPosition(300, 500);
    std::vector<Person*> clicked;
    boy->mClickCallback = [&](Person* person) { clicked.push_back(person); };
    step();
    // This tap lands 200 above the avatar's position, on its touch area. The later one is 400
    // further right and must add no click.
    tap(300, 700);
    EXPECT_EQ(clicked, std::vector<Person*>{boy});
    tap(700, 700);
    EXPECT_EQ(clicked.size(), 1u);
}

// At x 300 the bubble does not face left; at 700 it does after one frame. Turning rebuilds its
// content: there are still two children, but the first is a different node, and the message text
// survives.
TEST_F(PersonTest, TheBubbleShowsTheMessageOnTheSideAwayFromTheEdge) {
    Person* girl = addGirl();
    girl->setPosition(300, 500);
    girl->setMessage("hello there, how are you");
    engine::Node* bubble = girl->getBubbleNode();
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FALSE(girl->mIsBubbleFacingLeft);
    ASSERT_EQ(bubble->getChildrenCount(), 2u);
    const engine::Node* first = bubble->getChildren()[0];

    girl->setPosition(700, 500);
    step();
    EXPECT_TRUE(girl->mIsBubbleFacingLeft);
    ASSERT_EQ(bubble->getChildrenCount(), 2u);
    EXPECT_NE(bubble->getChildren()[0], first);
    EXPECT_EQ(girl->getMessage(), "hello there, how are you");

    girl->setMessage("");
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(PersonTest, TappingTheBubbleHidesItAndTellsThePersonManager) {
    Person* boy = addBoy();
    boy->setPosition(300, 500);
    PersonManager* persons = PersonManager::getInstance();
    persons->mSpouseMessage.setValue("hi");
    boy->setMessage("hi");
    step();
    const engine::Node* cover = boy->getBubbleNode()->getChildren()[1];
    const engine::Vec2 centre = cover->convertToWorldSpace(
        engine::Vec2{cover->getContentSize().width / 2, cover->getContentSize().height / 2});
    tap(centre.x, centre.y);
    EXPECT_EQ(persons->mLastSpouseMessage, "hi");
    EXPECT_EQ(persons->mSpouseMessage.getValue(), "");
    // The two messages are read before this call because persons dangles after it.
    PersonManager::destroyInstance();
    EXPECT_FALSE(boy->getBubbleNode()->isVisible());
}

// Without its files the avatar still owns an armature, one with no bones. Playing, jumping to a
// last frame and skinning a bone that is not there must all be tolerated, and playLastFrame still
// records WALK as the action.
TEST(PersonAssetsTest, MissingArmatureFilesGiveAnEmptyAvatarThatStillPlays) {
    actorstest::ActorsAssetRoot assets;
    engine::LogCapture log;
    Boy* boy = Boy::create();
    ASSERT_NE(boy, nullptr);
    // This avatar joins no scene, so the test holds its own reference until the release at the
    // end.
    boy->retain();
    ASSERT_NE(boy->getArmature(), nullptr);
    EXPECT_TRUE(boy->getArmature()->getBones().empty());
    boy->play(Person::KISS);
    boy->playLastFrame(Person::WALK);
    boy->setBoneSkin(FigureItem::BoneConfig{"hair1", {{"stage/none.png", 0}}});
    EXPECT_EQ(boy->getAction(), Person::WALK);
    EXPECT_FALSE(log.lines().empty());
    boy->release();
    engine::Director::destroyInstance();
}

} // namespace
