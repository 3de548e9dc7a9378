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
    // The photo of a couple standing between the photo session's background and foreground, the boy
    // wearing male's figures and the girl female's (either may be null); its side in size. Autoreleased.
    static engine::Node* createCouplePicture(const Person* male, const Person* female, engine::Size& size);

    static constexpr const char* MODULE_NAME = "person";

    static constexpr const char* OPERATION_SET_PERSON_STATUS = "setPersonStatus";
    static constexpr const char* OPERATION_PERFORM_ACTION = "performAction";
    static constexpr const char* OPERATION_EXPAND_PERSON_MENU = "expandPersonMenu";
    static constexpr const char* OPERATION_DRESS_FIGURE = "dressFigure";
    static constexpr const char* OPERATION_UPDATE_SPOUSE_SCENE = "updateSpouseScene";
    static constexpr const char* OPERATION_SET_SPOUSE_MESSAGE = "setSpouseMessage";
    static constexpr const char* OPERATION_SET_FIGURE_RESOURCE_DIR = "setFigureResourceDir";
    static constexpr const char* OPERATION_GET_CLOTHES_FILE_PATH = "getClothesFilePath";
    static constexpr const char* OPERATION_RETURN_CLOTHES_FILE_PATH = "returnClothesFilePath";
    static constexpr const char* OPERATION_SET_ME_MENU = "setMeMenu";
    static constexpr const char* OPERATION_SET_SPOUSE_MENU = "setSpouseMenu";
    static constexpr const char* OPERATION_CHAT_ACTION = "chatAction";
    static constexpr const char* OPERATION_SET_USER_NAME = "setUserName";
    static constexpr const char* OPERATION_SET_SPOUSE_LOGIN_INFO = "setSpouseLoginInfo";
    static constexpr const char* OPERATION_SET_ESTATE = "setEstate";
    static constexpr const char* OPERATION_SET_FURNITURE = "setFurniture";
    static constexpr const char* OPERATION_SET_HOUSE_OBJECT = "setHouseObject";
    static constexpr const char* OPERATION_SET_ROOF_OBJECT = "setRoofObject";
    static constexpr const char* OPERATION_DRAW_EFFECT_PICTURE = "drawEffectPicture";

    static constexpr const char* WHO = "WHO";
    static constexpr const char* WHO_ME = "me";
    static constexpr const char* WHO_SPOUSE = "spouse";
    static constexpr const char* STATUS = "STATUS";
    static constexpr const char* TAG_LOC = "TAG_LOC";
    static constexpr const char* ACTION_POINT_INDEX = "ACTION_POINT_INDEX";
    static constexpr const char* ACTION = "ACTION";
    static constexpr const char* FIGURES = "FIGURES";
    static constexpr const char* SEX = "SEX";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* ID = "ID";
    static constexpr const char* KEY = "KEY";
    static constexpr const char* LOCATION = "LOCATION";
    static constexpr const char* SCENE = "SCENE";
    static constexpr const char* MESSAGE = "MESSAGE";
    static constexpr const char* DIRECTORY = "DIRECTORY";
    static constexpr const char* CLOTHES = "CLOTHES";
    static constexpr const char* FILEPATH = "FILEPATH";
    static constexpr const char* MENU = "MENU";
    static constexpr const char* IS_NEVER_LOGINED = "IS_NEVER_LOGINED";
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* PATH = "PATH";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* TO_VIEW_CHAT = "chat";
    static constexpr const char* DEFAULT_SCENE = "house";

    static constexpr const char* MISSING_WHO_OR_STATUS = "missing WHO or STATUS";
    static constexpr const char* MISSING_WHO_OR_ACTION = "missing WHO or ACTION";
    static constexpr const char* INVALID_WHO = "invalid value of WHO";
    static constexpr const char* INVALID_ACTION = "invalid value of ACTION";
    static constexpr const char* MISSING_WHO = "missing WHO";
    static constexpr const char* MISSING_WHO_OR_FIGURES = "missing WHO or FIGURES";
    static constexpr const char* MISSING_SCENE = "missing SCENE";
    static constexpr const char* MISSING_MESSAGE = "missing MESSAGE";
    static constexpr const char* MISSING_DIRECTORY = "missing DIRECTORY";
    static constexpr const char* INVALID_DIRECTORY = "invalid value of DIRECTORY";
    static constexpr const char* MISSING_CLOTHES = "missing CLOTHES";
    static constexpr const char* MISSING_MENU = "missing MENU";
    static constexpr const char* MISSING_TYPE_OR_WHO = "missing TYPE or WHO";
    static constexpr const char* MISSING_WHO_OR_NAME = "missing WHO or NAME";
    static constexpr const char* MISSING_IS_NEVER_LOGINED = "missing IS_NEVER_LOGINED";
    static constexpr const char* MISSING_ITEMS = "missing ITEMS";
    static constexpr const char* MISSING_PATH_OR_TYPE = "missing PATH or TYPE";
    static constexpr const char* INVALID_TYPE = "invalid value of TYPE";
    static constexpr const char* INVALID_PATH = "invalid value of PATH";
    static constexpr const char* PICTURE_NOT_WRITTEN = "picture not written";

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
