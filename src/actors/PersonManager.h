#pragma once

#include "actors/FigureCalculator.h"
#include "actors/FurnitureCalculator.h"
#include "actors/HouseItem.h"
#include "actors/Person.h"
#include "actors/PersonStatus.h"
#include "bridge/channel/ConventionHandler.h"
#include "common/BoolSubject.h"
#include "common/StringSubject.h"
#include "common/Subject.h"

#include <rapidjson/document.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A queue of actions with one flag per action; the front stays while its action runs and whoever plays
// it pops it when it ends.
class PersonActionQueue : public Subject {
public:
    void addAction(bool flag, Person::Action action);
    // Removes the front action and its flag; nothing when empty.
    void popAction();
    bool empty() const { return mActions.empty(); }
    size_t size() const { return mActions.size(); }

protected:
    Person::Action front() const { return mActions.empty() ? Person::NONE : mActions.front(); }
    bool frontFlag() const { return !mFlags.empty() && mFlags.front(); }

private:
    std::deque<Person::Action> mActions;
    std::deque<bool> mFlags;
};

// Single actions; the flag tells whether the action is mine.
class SingleAction : public PersonActionQueue {
public:
    Person::Action getFrontAction() const { return front(); }
    bool isFrontActionMine() const { return frontFlag(); }
};

// Couple actions; the flag tells whether I launched the action.
class CoupleAction : public PersonActionQueue {
public:
    Person::Action getFrontLaunchAction() const { return front(); }
    bool isFrontActionLaunchedByMe() const { return frontFlag(); }
};

// The last chat action the host reported.
class ChatAction : public Subject {
public:
    std::string type;
    std::string who;
};

class EstateSubject : public Subject {};
class FurnitureSubject : public Subject {};

// The placed items of the house or of the roof garden.
class HouseObjectSubject : public Subject {
public:
    std::vector<HouseItem::PosKey> mPosKeys;
};

// The handler of host module "person": the couple's two avatars, their reported statuses and scenes, the
// action queues, the chat action, the spouse's message, the avatar menus and the couple's estate,
// furniture and placed items, each published as a subject. Created at login, destroyed at logout.
// Frame thread only.
class PersonManager : public ConventionHandler {
public:
    static const std::string MODULE_NAME;

    static const char* const OPERATION_SET_PERSON_STATUS;
    static const char* const OPERATION_PERFORM_ACTION;
    static const char* const OPERATION_EXPAND_PERSON_MENU;
    static const char* const OPERATION_DRESS_FIGURE;
    static const char* const OPERATION_UPDATE_SPOUSE_SCENE;
    static const char* const OPERATION_SET_SPOUSE_MESSAGE;
    static const char* const OPERATION_SET_FIGURE_RESOURCE_DIR;
    static const char* const OPERATION_GET_CLOTHES_FILE_PATH;
    static const char* const OPERATION_RETURN_CLOTHES_FILE_PATH;
    static const char* const OPERATION_SET_ME_MENU;
    static const char* const OPERATION_SET_SPOUSE_MENU;
    static const char* const OPERATION_CHAT_ACTION;
    static const char* const OPERATION_SET_USER_NAME;
    static const char* const OPERATION_SET_SPOUSE_LOGIN_INFO;
    static const char* const OPERATION_SET_ESTATE;
    static const char* const OPERATION_SET_FURNITURE;
    static const char* const OPERATION_SET_HOUSE_OBJECT;
    static const char* const OPERATION_SET_ROOF_OBJECT;
    static const char* const OPERATION_DRAW_EFFECT_PICTURE;

    static const char* const WHO;
    static const char* const WHO_ME;
    static const char* const WHO_SPOUSE;
    static const char* const STATUS;
    static const char* const TAG_LOC;
    static const char* const ACTION_POINT_INDEX;
    static const char* const ACTION;
    static const char* const FIGURES;
    static const char* const SEX;
    static const char* const TYPE;
    static const char* const NAME;
    static const char* const ID;
    static const char* const KEY;
    static const char* const LOCATION;
    static const char* const SCENE;
    static const char* const MESSAGE;
    static const char* const DIRECTORY;
    static const char* const CLOTHES;
    static const char* const FILEPATH;
    static const char* const MENU;
    static const char* const IS_NEVER_LOGINED;
    static const char* const ITEMS;
    static const char* const PATH;
    static const char* const TRUE_TEXT;
    static const char* const TO_VIEW_CHAT;
    static const char* const DEFAULT_SCENE;

    static const char* const MISSING_WHO_OR_STATUS;
    static const char* const MISSING_WHO_OR_ACTION;
    static const char* const INVALID_WHO;
    static const char* const INVALID_ACTION;
    static const char* const MISSING_WHO;
    static const char* const MISSING_WHO_OR_FIGURES;
    static const char* const MISSING_SCENE;
    static const char* const MISSING_MESSAGE;
    static const char* const MISSING_DIRECTORY;
    static const char* const INVALID_DIRECTORY;
    static const char* const MISSING_CLOTHES;
    static const char* const MISSING_MENU;
    static const char* const MISSING_TYPE_OR_WHO;
    static const char* const MISSING_WHO_OR_NAME;
    static const char* const MISSING_IS_NEVER_LOGINED;
    static const char* const MISSING_ITEMS;
    static const char* const MISSING_PATH_OR_TYPE;
    static const char* const INVALID_TYPE;
    static const char* const INVALID_PATH;
    static const char* const PICTURE_NOT_WRITTEN;

    static PersonManager* getInstance();
    static void destroyInstance();
    // Null when the manager does not exist; never creates it.
    static PersonManager* peekInstance();

    // True when my avatar or the spouse's shows, in the running scene, an action that needs the full
    // frame rate. Looks only at an existing manager.
    static bool needsFullFrameRate();

    // "drawEffectPicture" is answered here once its picture is written; every other request by convention.
    void handlePlatformMessage(const PlatformMessage& message) override;
    using ConventionHandler::handlePlatformMessage;

    // Asks the host to perform an action of mine.
    void sendMeActionMessage(Person::Action action);
    // An avatar's bubble was tapped: the spouse's message is kept as the last one and emptied, the host
    // opens the chat.
    void onSpouseBubbleTapped();

    PersonStatus mMeStatus;
    PersonStatus mSpouseStatus;
    std::string mMeScene;
    std::string mSpouseScene;
    SingleAction mSingleAction;
    CoupleAction mCoupleAction;
    ChatAction mChatAction;
    StringSubject mSpouseMessage;
    // The spouse's message as it was when its bubble was last tapped.
    std::string mLastSpouseMessage;
    Subject mSpouseMenuExpand;
    Subject mMeMenuExpand;
    // Each held by one reference for the manager's lifetime.
    Person* mMe = nullptr;
    Person* mSpouse = nullptr;
    std::vector<Person::Action> mMeMenuActions;
    std::vector<Person::Action> mSpouseMenuActions;
    BoolSubject mSpouseNeverLogined;
    EstateSubject mEstateSubject;
    FigureCalculator mEstateCalculator;
    FurnitureSubject mFurnitureSubject;
    Furniture::Calculator mFurnitureCalculator;
    HouseObjectSubject mHouseObjectSubject;
    HouseObjectSubject mRoofObjectSubject;

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    // Gets whether the picture was written and the reason to answer with.
    using PictureCallback = std::function<void(bool ok, const std::string& reason)>;

    PersonManager();
    ~PersonManager() override;

    std::string setPersonStatus(const rapidjson::Value& content);
    std::string performAction(const rapidjson::Value& content);
    std::string expandPersonMenu(const rapidjson::Value& content);
    std::string dressFigure(const rapidjson::Value& content);
    std::string updateSpouseScene(const rapidjson::Value& content);
    std::string setSpouseMessage(const rapidjson::Value& content);
    std::string setFigureResourceDir(const rapidjson::Value& content);
    std::string getClothesFilePath(const rapidjson::Value& content);
    std::string setMeMenu(const rapidjson::Value& content);
    std::string setSpouseMenu(const rapidjson::Value& content);
    std::string chatAction(const rapidjson::Value& content);
    std::string setUserName(const rapidjson::Value& content);
    std::string setSpouseLoginInfo(const rapidjson::Value& content);
    std::string setEstate(const rapidjson::Value& content);
    std::string setFurniture(const rapidjson::Value& content);
    std::string setHouseObject(const rapidjson::Value& content);
    std::string setRoofObject(const rapidjson::Value& content);
    // Inside a "loadModule": the picture is drawn, the loading request's own answer covers it.
    std::string drawEffectPictureInInitData(const rapidjson::Value& content);

    // Draws and writes the picture, then calls back once (also for a refused request).
    void drawEffectPicture(const rapidjson::Value& content, const PictureCallback& done);
    engine::Node* createLoversPicture(engine::Size& size) const;
    engine::Node* createEstatePicture(engine::Size& size) const;
    std::string setMenu(const rapidjson::Value& content, std::vector<Person::Action>& menu);
    std::string setPlacedItems(const rapidjson::Value& content, HouseItem::PosKey::Scene scene,
                               HouseObjectSubject& subject);
    static void reportRoles();

    static PersonManager* sInstance;
};
