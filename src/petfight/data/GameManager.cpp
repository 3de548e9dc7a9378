#include "petfight/data/GameManager.h"

#include "common/AssetPath.h"
#include "petfight/data/GameResManager.h"
#include "petfight/net/Protocol.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/UserDefault.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

namespace game {
namespace {

GameManager*& instance() {
    static GameManager* manager = nullptr;
    return manager;
}

} // namespace

GameManager* GameManager::getInstance() {
    if (instance() == nullptr) {
        instance() = new GameManager();
    }
    return instance();
}

void GameManager::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

GameManager::GameManager() {
    mCurrentModule.setValue(INITIAL_MODULE);
}

GameManager::~GameManager() {
    GameResManager::cancelAllDownloads();
    closeCacheDatabase();
}

void GameManager::checkVersion() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string stored = store->getStringForKey(CLIENT_VERSION_KEY, "");
    engine::log(LOG_CHECK_VERSION, CLIENT_VERSION, stored.c_str());
    if (stored != CLIENT_VERSION) {
        mRankAwardDesc.clearLocalDataOnFile();
        store->setStringForKey(CLIENT_VERSION_KEY, CLIENT_VERSION);
    }
}

bool GameManager::openCacheDatabase(const std::string& account, const std::string& sex) {
    closeCacheDatabase();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + GameCacheDatabase::FOLDER;
    files->createDirectory(folder);
    auto database = std::make_unique<GameCacheDatabase>();
    if (!database->open(GameCacheDatabase::fileNameFor(folder, account, sex))) {
        return false;
    }
    mCacheDatabase = std::move(database);
    mMall.loadFromDB();
    mSkills.loadFromDB();
    mNews.loadFromDB();
    mRankList.loadFromDB();
    return true;
}

void GameManager::closeCacheDatabase() {
    mCacheDatabase.reset();
}

engine::armature::Armature* GameManager::createArmature(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    const std::string armatureName = slash == std::string::npos ? name : name.substr(slash + 1);
    if (!AssetPath::checkRelativePath(name) || armatureName.empty()) {
        return engine::armature::Armature::create("");
    }
    engine::armature::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        GameResManager::getAbsPath(name + "0.png"), GameResManager::getAbsPath(name + "0.plist"),
        GameResManager::getAbsPath(name + ".ExportJson"));
    return engine::armature::Armature::create(armatureName);
}

} // namespace game
