#pragma once

#include "common/BoolSubject.h"
#include "common/IntSubject.h"
#include "common/StringSubject.h"
#include "petfight/data/EnergySubject.h"
#include "petfight/data/FightRecordSubject.h"
#include "petfight/data/GameCacheDatabase.h"
#include "petfight/data/GameDataSync.h"
#include "petfight/data/GameMallSubject.h"
#include "petfight/data/GameSetting.h"
#include "petfight/data/GameUserInfo.h"
#include "petfight/data/NewsSubject.h"
#include "petfight/data/PetDataSubject.h"
#include "petfight/data/RankAwardDescSubject.h"
#include "petfight/data/RankListSubject.h"
#include "petfight/data/SkillsSubject.h"

#include <memory>
#include <string>

namespace engine::armature {
class Armature;
}

namespace game {

// The one store of pet-fight data for the life of the module: every holder screens observe, the sound
// settings, who plays and the open cache database. Main thread only.
class GameManager {
public:
    static constexpr const char* INITIAL_MODULE = "main";
    static constexpr const char* LOG_CHECK_VERSION = "\n[GameManager] client version %s, stored %s";

    static GameManager* getInstance();
    // Closes the cache database and frees every holder; the next getInstance starts afresh.
    static void destroyInstance();

    GameDataSync& getDataSync() { return mDataSync; }
    StringSubject& getCurrentModule() { return mCurrentModule; }
    PetDataSubject& getPetData() { return mPetData; }
    IntSubject& getCandy() { return mCandy; }
    IntSubject& getDiamond() { return mDiamond; }
    GameMallSubject& getMall() { return mMall; }
    SkillsSubject& getSkills() { return mSkills; }
    NewsSubject& getNews() { return mNews; }
    RankListSubject& getRankList() { return mRankList; }
    RankAwardDescSubject& getRankAwardDesc() { return mRankAwardDesc; }
    FightRecordSubject& getFightRecord() { return mFightRecord; }
    EnergySubject& getEnergy() { return mEnergy; }
    BoolSubject& getLoggedIn() { return mLoggedIn; }
    BoolSubject& getSpouseOnline() { return mSpouseOnline; }
    GameSetting& getGameSetting() { return mGameSetting; }
    GameUserInfo& getUserInfo() { return mUserInfo; }

    // Clears the award description once after the client version changed, and remembers the version.
    void checkVersion();

    // Opens the cache of an account (under the writable path) and loads the mall, skill, news and rank
    // holders from it, without notifying. A cache that cannot be opened is logged; the holders stay.
    bool openCacheDatabase(const std::string& account, const std::string& sex);
    void closeCacheDatabase();
    // Null while no cache is open.
    GameCacheDatabase* getCacheDatabase() { return mCacheDatabase.get(); }

    // The armature of <name>0.png, <name>0.plist and <name>.ExportJson from the module's resources;
    // the armature inside is named by the last part of name. An unsafe name gives an empty armature.
    static engine::armature::Armature* createArmature(const std::string& name);

private:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    GameDataSync mDataSync;
    StringSubject mCurrentModule;
    PetDataSubject mPetData;
    IntSubject mCandy;
    IntSubject mDiamond;
    GameMallSubject mMall;
    SkillsSubject mSkills;
    NewsSubject mNews;
    RankListSubject mRankList;
    RankAwardDescSubject mRankAwardDesc;
    FightRecordSubject mFightRecord;
    EnergySubject mEnergy;
    BoolSubject mLoggedIn;
    BoolSubject mSpouseOnline;
    GameSetting mGameSetting;
    GameUserInfo mUserInfo;
    std::unique_ptr<GameCacheDatabase> mCacheDatabase;
};

} // namespace game
