/*
 * Checks the in-memory holders of the game's data and the GameManager singleton that owns one of
 * each. The first tests build holders directly and pin down their edge rules: what an unknown key,
 * a rank out of range or an invalid value gives. The tests on PetFightDataTest go through
 * GameManager::getInstance and touch state shared by the process, such as UserDefault and the
 * release pool, so they destroy or drain it where a fresh start matters. Holders that are asked
 * for something absent answer with a default item and do not fail.
 */
#include "petfight/data/PetFightDataEnv.h"

#include "petfight/data/GameManager.h"
#include "petfight/net/Protocol.h"
#include "support/ArmatureFixtureBuilder.h"

#include <engine/Clock.h>
#include <engine/ReleasePool.h>
#include <engine/UserDefault.h>
#include <engine/armature/Armature.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using game::FightRecordSubject;
using game::GameMallSubject;
using game::NewsSubject;
using game::RankListSubject;
using stagetest::PetFightDataTest;

TEST(FightRecordSubjectTest, WinRatesAndTheirTexts) {
    struct Case {
        const char* id;
        int wins;
        int total;
        float rate;
        const char* text;
    };
    // No fight at all counts as a full rate. Valid rates get one decimal, cut and not rounded: 2
    // of 3 is 66.66 and becomes "66.6%". The pair 57 of 100 is delicate, because the float nearest
    // to 0.57 lies just below it and cutting its exact value would give "56.9%". Impossible pairs
    // read "0%", without a decimal, which sets them apart from a true zero, "0.0%".
    const Case cases[] = {
        {"no fight", 0, 0, 1.0f, "100%"},
        {"all won", 4, 4, 1.0f, "100%"},
        {"a third", 1, 3, 1.0f / 3.0f, "33.3%"},
        {"half", 1, 2, 0.5f, "50.0%"},
        {"cut not rounded", 2, 3, 2.0f / 3.0f, "66.6%"},
        {"exact hundredths", 57, 100, 0.57f, "57.0%"},
        {"none won", 0, 7, 0.0f, "0.0%"},
        {"more wins than fights", 3, 2, 1.5f, "0%"},
        {"negative wins", -1, 2, 0.0f, "0%"},
        {"negative total", 0, -2, 0.0f, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The number and the text treat a bad pair differently: 3 wins of 2 yield the rate 1.5
        // unclamped, while the text falls back to "0%".
        EXPECT_FLOAT_EQ(FightRecordSubject::calcWinRate(c.wins, c.total), c.rate);
        EXPECT_EQ(FightRecordSubject::winRateToString(c.wins, c.total), c.text);
    }
}

TEST(FightRecordSubjectTest, RateTextsCutToOneDecimal) {
    struct Case {
        const char* id;
        float rate;
        const char* text;
    };
    // 0.9999 must not be shown as "100%", which is kept for exactly one. NaN fails every ordered
    // comparison, so a check that merely asks for "below 0" or "above 1" would let it through.
    const Case cases[] = {
        {"both digits cut", 0.4567f, "45.6%"},
        {"half", 0.5f, "50.0%"},
        {"just below one", 0.9999f, "99.9%"},
        {"one", 1.0f, "100%"},
        {"zero", 0.0f, "0.0%"},
        {"above one", 1.01f, "0%"},
        {"negative", -0.1f, "0%"},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FightRecordSubject::winRateToString(c.rate), c.text);
    }
}

TEST(FightRecordSubjectTest, RecordsApplyTheirOwnPairs) {
    FightRecordSubject::Record record;
    // Both pairs hold different numbers, so a getter reading the wrong pair would show: 1 of 4 is
    // 25.0%, 2 of 3 is 66.6%.
    record.total_1Pvs1P = 4;
    record.win_1Pvs1P = 1;
    record.total_honey = 3;
    record.win_honey = 2;
    EXPECT_FLOAT_EQ(record.getWinRate_1Pvs1P(), 0.25f);
    EXPECT_EQ(record.getWinRateStr_1Pvs1P(), "25.0%");
    EXPECT_EQ(record.getWinRateStr_honey(), "66.6%");
    // A fresh record gives the text for no fight.
    EXPECT_EQ(FightRecordSubject::Record().getWinRateStr_honey(), "100%");
}

TEST(GameMallSubjectTest, PriceTypesConvertBothWays) {
    using Item = GameMallSubject::Item;
    EXPECT_EQ(Item::stringToPriceType("candy"), Item::CANDY);
    EXPECT_EQ(Item::stringToPriceType("diamond"), Item::DIAMOND);
    // Matching is exact in case, and whatever is not recognised becomes NONE. NONE in turn
    // converts to an empty text, so the round trip holds for the two real currencies alone.
    EXPECT_EQ(Item::stringToPriceType("Diamond"), Item::NONE);
    EXPECT_EQ(Item::stringToPriceType(""), Item::NONE);
    EXPECT_EQ(Item::priceTypeToString(Item::CANDY), "candy");
    EXPECT_EQ(Item::priceTypeToString(Item::DIAMOND), "diamond");
    EXPECT_EQ(Item::priceTypeToString(Item::NONE), "");
}

TEST(GameMallSubjectTest, ItemsAreKeptByIdAndOnlyHeldOnesChange) {
    GameMallSubject mall;
    GameMallSubject::Item shell{"shell_2", "Shell", "hits hard", 30, GameMallSubject::Item::DIAMOND, true,
                                "",        1};
    GameMallSubject::Item shield{"shield_1", "Shield", "", 5, GameMallSubject::Item::CANDY, false, "", 0};
    mall.addItem(shield);
    mall.addItem(shell);
    EXPECT_TRUE(mall.getItem("shell_2").isValid());

    // An unknown id gives a default item; callers tell it from a real one by isValid.
    const GameMallSubject::Item absent = mall.getItem("sword");
    EXPECT_FALSE(absent.isValid());
    EXPECT_EQ(absent.id, "");
    EXPECT_EQ(absent.price, 0);

    mall.setItemOwnNum("shield_1", 7);
    // Setting the count of an id that is not held must not create an item, which is why the size
    // below is still two.
    mall.setItemOwnNum("sword", 3);
    const auto all = mall.getAllItem();
    ASSERT_EQ(all.size(), 2u);
    // Items come back in id order and not in the order added: shield_1 went in first, but "she"
    // sorts before "shi".
    EXPECT_EQ(all[0].id, "shell_2");
    EXPECT_EQ(all[1].id, "shield_1");
    EXPECT_EQ(all[1].ownNum, 7);

    struct Case {
        const char* id;
        GameMallSubject::Item item;
        bool valid;
    };
    // Each refused item breaks a single rule: an id, a currency, a price of at least 0 and a count
    // of at least 0 are needed. A price of 0 is allowed, and so are an empty name and an item that
    // is not on sale.
    const Case cases[] = {
        {"no id", {"", "", "", 1, GameMallSubject::Item::CANDY, true, "", 0}, false},
        {"no currency", {"a", "", "", 1, GameMallSubject::Item::NONE, true, "", 0}, false},
        {"negative price", {"a", "", "", -1, GameMallSubject::Item::CANDY, true, "", 0}, false},
        {"negative count", {"a", "", "", 1, GameMallSubject::Item::CANDY, true, "", -1}, false},
        {"free prop", {"a", "", "", 0, GameMallSubject::Item::CANDY, false, "", 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.item.isValid(), c.valid);
    }
}

TEST(RankListSubjectTest, RanksCountFromOneAndOutsideIsTheEmptyItem) {
    RankListSubject list;
    RankListSubject::Item first;
    first.rank = 1;
    first.petName = "Mimi";
    RankListSubject::Item second;
    second.rank = 2;
    second.petName = "Bobo";
    list.setAllItem({first, second});

    // Ranks are positions counted from one, so rank 1 is the first element of the list.
    EXPECT_EQ(list.getItem(1).petName, "Mimi");
    EXPECT_EQ(list.getItem(2).petName, "Bobo");
    // With two items, 3 is the first rank past the end, and 0 the one just before the start.
    for (int rank : {0, -1, 3}) {
        SCOPED_TRACE(rank);
        const RankListSubject::Item empty = list.getItem(rank);
        // The empty item carries RANK_NEVER_PLAY and not 0, and its figure is "[]", which still
        // parses as a JSON array.
        EXPECT_EQ(empty.rank, RankListSubject::Item::RANK_NEVER_PLAY);
        EXPECT_EQ(empty.figureJson, "[]");
        EXPECT_EQ(empty.petName, "");
        EXPECT_EQ(empty.petLevel, 0);
        EXPECT_EQ(empty.score, 0);
    }

    RankListSubject::Item replacement = second;
    replacement.petName = "Kiki";
    list.updateItem(2, replacement);
    // Updates outside 1 to 2 are ignored; they neither overwrite a neighbour nor append, so the
    // size stays two.
    list.updateItem(0, replacement);
    list.updateItem(3, replacement);
    ASSERT_EQ(list.getAllItem().size(), 2u);
    EXPECT_EQ(list.getItem(1).petName, "Mimi");
    EXPECT_EQ(list.getItem(2).petName, "Kiki");

    // addItem appends without looking for the same rank: the item of rank 1 is now held twice.
    list.addItem(first);
    EXPECT_EQ(list.getAllItem().size(), 3u);
    list.clearAllItem();
    EXPECT_EQ(list.getItem(1).rank, RankListSubject::Item::RANK_NEVER_PLAY);
    // The player's own entry lives beside the list and was not set in this test, so it still has
    // its default.
    EXPECT_EQ(list.mMyItem.rank, RankListSubject::Item::RANK_NEVER_PLAY);
}

TEST(NewsSubjectTest, ModifyMarksDirtyAndUnreadAndMaxDateFollowTheRecords) {
    NewsSubject news;
    // Without news the greatest date is all zeros. Dates are digit strings of equal width, so
    // comparing them as text also orders them by time.
    EXPECT_EQ(news.getMaxDate(), "00000000000000000");
    EXPECT_FALSE(news.hasUnreadMessage());

    // The last two flags are hasReceivedAward and isReadLocally. Both items are already read, so
    // no unread message is reported, and adding does not mark the holder dirty.
    news.addItem({"20260102030405006", "older", "", "award", false, true});
    news.addItem({"20261231000000000", "newer", "", "", false, true});
    EXPECT_EQ(news.getMaxDate(), "20261231000000000");
    EXPECT_FALSE(news.hasUnreadMessage());
    EXPECT_FALSE(news.isDirty());

    // Modifying looks the item up by date. An unknown date returns false, adds nothing and leaves
    // the dirty flag alone.
    EXPECT_FALSE(news.modifyItem({"20200101000000000", "absent", "", "", false, false}));
    EXPECT_FALSE(news.isDirty());

    // The same date with isReadLocally now false: this one change makes the holder both dirty and
    // unread.
    EXPECT_TRUE(news.modifyItem({"20260102030405006", "older", "", "award", true, false}));
    EXPECT_TRUE(news.isDirty());
    EXPECT_TRUE(news.hasUnreadMessage());
    EXPECT_TRUE(news.getItem("20260102030405006").hasReceivedAward);
    ASSERT_EQ(news.getAllItem().size(), 2u);
    EXPECT_EQ(news.getAllItem()[0].title, "older");
}

TEST(EnergySubjectTest, RemainingSecondsCountDownFromTheReport) {
    engine::ManualClock clock(1'700'000'000'000);
    // The manual clock has to be in place before setRemainSecond, since the countdown starts from
    // the clock's time at that call.
    engine::ScopedClock scoped(clock);
    game::EnergySubject energy;
    EXPECT_EQ(energy.getRemainSecond(), 0);

    energy.setRemainSecond(100);
    clock.advance(10'000);
    EXPECT_EQ(energy.getRemainSecond(), 90);
    // Now 10 + 95 = 105 seconds have passed since a report of 100. The result goes below zero and
    // is not clamped, so callers have to expect negative values.
    clock.advance(95'000);
    EXPECT_EQ(energy.getRemainSecond(), -5);

    // A new report restarts the countdown from the current time; the 105 seconds already passed do
    // not count against it.
    energy.setRemainSecond(30);
    EXPECT_EQ(energy.getRemainSecond(), 30);
}

TEST(PetDataSubjectTest, StartsWithTwoPoisonSkillsAndTakesOnlyPairs) {
    game::PetDataSubject pet;
    ASSERT_EQ(pet.mSkills.size(), 2u);
    EXPECT_EQ(pet.mSkills[0].id, "poison");
    EXPECT_EQ(pet.mSkills[1].name, "poison");
    EXPECT_EQ(pet.mLevel, 0);
    EXPECT_EQ(pet.mBaseBlood, 1);
    EXPECT_EQ(pet.mExtraBlood, 0);

    // A pet has exactly two skill slots. One or three skills are refused as a whole, and the old
    // pair stays untouched.
    EXPECT_FALSE(pet.replaceSkills({{"fire", "Fire"}}));
    EXPECT_FALSE(pet.replaceSkills({{"fire", "Fire"}, {"ice", "Ice"}, {"wind", "Wind"}}));
    EXPECT_EQ(pet.mSkills[0].id, "poison");
    EXPECT_TRUE(pet.replaceSkills({{"fire", "Fire"}, {"ice", "Ice"}}));
    EXPECT_EQ(pet.mSkills[1].id, "ice");
}

TEST_F(PetFightDataTest, ManagerStartsInTheMainModuleWithNamedHolders) {
    game::GameManager* manager = game::GameManager::getInstance();
    EXPECT_EQ(manager, game::GameManager::getInstance());
    EXPECT_EQ(manager->getCurrentModule().getValue(), "main");
    // A module that has not been changed yet has an empty previous value.
    EXPECT_EQ(manager->getCurrentModule().getPreviousValue(), "");
    EXPECT_EQ(manager->getPetData().getName(), "PetDataSubject");
    EXPECT_EQ(manager->getMall().getName(), "GameMallSubject");
    EXPECT_EQ(manager->getSkills().getName(), "SkillsSubject");
    EXPECT_EQ(manager->getNews().getName(), "NewsSubject");
    EXPECT_EQ(manager->getRankList().getName(), "RankListSubject");
    EXPECT_EQ(manager->getRankAwardDesc().getName(), "RankAwardDescSubject");
    EXPECT_EQ(manager->getFightRecord().getName(), "FightRecordSubject");
    EXPECT_EQ(manager->getEnergy().getName(), "EnergySubject");
    EXPECT_EQ(manager->getCandy().getName(), "IntSubject");
    EXPECT_FALSE(manager->getLoggedIn().getValue());
    // The manager starts without a cache; the pointer is null until a cache database is opened.
    EXPECT_EQ(manager->getCacheDatabase(), nullptr);

    manager->getCandy().mValue = 12;
    // The old pointer must not be used after this. The next getInstance builds a new manager whose
    // candy is back at 0 instead of 12.
    game::GameManager::destroyInstance();
    EXPECT_EQ(game::GameManager::getInstance()->getCandy().getValue(), 0);
}

TEST_F(PetFightDataTest, AwardDescriptionWritesThroughAndIsClearedOnceByANewVersion) {
    {
        // This holder is gone before the manager is created, so the values can reach the manager's
        // own holder through UserDefault alone.
        game::RankAwardDescSubject desc;
        EXPECT_EQ(desc.getLastModifyTime(), 0);
        EXPECT_EQ(desc.getDescJsonStr(), "");
        desc.setLastModifyTime(77);
        desc.setDescJsonStr(R"([{"rank":"1"}])");
    }
    // Dropping the instance makes the next read go through a new one, which shows that the setters
    // really stored their values.
    engine::UserDefault::destroyInstance();
    game::GameManager* manager = game::GameManager::getInstance();
    EXPECT_EQ(manager->getRankAwardDesc().getLastModifyTime(), 77);
    EXPECT_EQ(manager->getRankAwardDesc().getDescJsonStr(), R"([{"rank":"1"}])");

    // No client version has been stored so far, so this counts as a new version: the award
    // description is cleared and the current version is written.
    manager->checkVersion();
    EXPECT_EQ(manager->getRankAwardDesc().getLastModifyTime(), 0);
    EXPECT_EQ(manager->getRankAwardDesc().getDescJsonStr(), "");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(game::CLIENT_VERSION_KEY), "1.0.5");
    // The default of -1 tells a stored 0 from a missing key: clearing writes the zero through.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(
                  game::RankAwardDescSubject::KEY_LAST_MODIFY_TIME, -1),
              0);

    manager->getRankAwardDesc().setLastModifyTime(5);
    // The stored version now matches, so a second check clears nothing and the 5 survives.
    manager->checkVersion();
    EXPECT_EQ(manager->getRankAwardDesc().getLastModifyTime(), 5);
}

TEST_F(PetFightDataTest, ArmatureIsLoadedFromTheDownloadedResources) {
    ASSERT_TRUE(stagetest::ArmatureFixture::sample("stager").write(downloaded("armature/stager/"), "stager"));
    // The name is the path below the resource root without a file ending: the folder, then the
    // base name given to write.
    engine::armature::Armature* armature = game::GameManager::createArmature("armature/stager/stager");
    EXPECT_EQ(armature->getArmatureName(), "stager");
    EXPECT_EQ(armature->getBones().size(), 2u);
    // The raw pointer is not used past this point, as draining the pool may free the armature.
    engine::ReleasePool::getInstance().drain();
}

TEST_F(PetFightDataTest, ArmatureOfAMissingOrUnsafeNameIsEmpty) {
    // A missing file, a path leading out of the resources and an empty name are handled alike:
    // callers get an armature without bones, not null, and need no null check.
    for (const char* name : {"armature/none/none", "../outside/pet", ""}) {
        SCOPED_TRACE(name);
        engine::armature::Armature* armature = game::GameManager::createArmature(name);
        ASSERT_NE(armature, nullptr);
        EXPECT_TRUE(armature->getBones().empty());
    }
    engine::ReleasePool::getInstance().drain();
}

} // namespace
