/*
 * Owns the couple's two avatars and turns host messages into statuses, menus, clothes, estate,
 * furniture and placed items. Operations are looked up by name in handleOperation; a handler reads
 * its fields, stores them and, where others observe the data, notifies a subject, then answers
 * with HANDLE_SUCCESS or an error text. Drawing a picture can take a path of its own, since its
 * answer comes through a callback. The instance is created by the first getInstance call and
 * chooses boy or girl from StageManager's mIsMeMale at that moment, so that flag has to be set
 * earlier.
 */
#include "actors/PersonManager.h"

#include "actors/ActionClassify.h"
#include "actors/Boy.h"
#include "actors/FigureResourceManager.h"
#include "actors/Girl.h"
#include "actors/RoleManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/host/StageManager.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>

#include <array>
#include <cmath>
#include <utility>

PersonManager* PersonManager::sInstance = nullptr;

namespace {

const std::string ESTATE_OWNER = "estate";
const std::string ESTATE_HOUSE_TYPE = "house";
const std::string ESTATE_GARDEN_TYPE = "garden";
const char* const TYPE_LOVERS = "lovers";
const char* const TYPE_ESTATE = "estate";
const std::string PHOTO_BACKGROUND = "stage/default/cloakRoom/photoSessionBackground.png";
const std::string PHOTO_FOREGROUND = "stage/default/cloakRoom/photoSessionForeground.png";
const std::string ESTATE_GROUND = "stage/default/estate/neighborEstateGround.png";
const std::string DEFAULT_ESTATE_HOUSE = "stage/person/figure/estate/0/house/preview.png";
const std::string DEFAULT_ESTATE_GARDEN = "stage/person/figure/estate/0/garden/preview.png";
constexpr float PHOTO_SIDE = 500.0f;
const engine::Vec2 PHOTO_BOY_POSITION{140.0f, -20.0f};
const engine::Vec2 PHOTO_GIRL_POSITION{350.0f, -20.0f};
const engine::Vec2 ESTATE_HOUSE_POSITION{441.0f, 257.0f};
const engine::Vec2 ESTATE_GARDEN_POSITION{556.0f, 119.0f};
constexpr float ESTATE_GARDEN_SCALE = 0.73f;

// The starting menus of the user's own avatar differ only in the third entry, DOG for him and CAT
// for her. The host can replace them later through setMeMenu.
constexpr std::array<Person::Action, 6> MALE_ME_MENU{Person::HAPPY, Person::SICK, Person::DOG,
                                                     Person::SORRY, Person::SAD,  Person::ANGRY};
constexpr std::array<Person::Action, 6> FEMALE_ME_MENU{Person::HAPPY, Person::SICK, Person::CAT,
                                                       Person::SORRY, Person::SAD,  Person::ANGRY};
constexpr std::array<Person::Action, 5> SPOUSE_MENU{Person::KISS, Person::HUG, Person::BAD, Person::MISS,
                                                    Person::TOUCH};

// An avatar asks for the full frame rate only while it is in a running scene and visible. One that
// has not played anything has the action NONE, which has no low-rate flag and so counts as full
// rate.
bool showsFullRateAction(const Person* person) {
    return person != nullptr && person->isRunning() && person->isVisible() &&
           !Person::canActionUseLowFrameRate(person->getAction());
}

// Sets anchor and position together: anchor (0, 0) places a picture by its lower left corner,
// (0.5, 0.5) by its centre.
engine::Sprite* createPicture(const std::string& file, const engine::Vec2& anchor,
                              const engine::Vec2& position) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

} // namespace

void PersonActionQueue::addAction(bool flag, Person::Action action) {
    // Actions and flags are two parallel queues, so both are always pushed and popped together;
    // entry i of one belongs to entry i of the other. In performAction the flag is true for the
    // user's own avatar and false for the partner's.
    mActions.push_back(action);
    mFlags.push_back(flag);
}

void PersonActionQueue::popAction() {
    // Popping an empty queue does nothing, so callers need not check first.
    if (!mActions.empty()) {
        mActions.pop_front();
        mFlags.pop_front();
    }
}

PersonManager* PersonManager::getInstance() {
    if (sInstance == nullptr) {
        // sInstance is assigned only after the constructor has returned. Until then peekInstance
        // gives null and needsFullFrameRate answers false, and nothing the constructor runs may
        // call getInstance, because that would start building a second manager.
        sInstance = new PersonManager();
    }
    return sInstance;
}

void PersonManager::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

// For callers that must not bring the manager to life, such as a tapped bubble; null before the
// first getInstance and after destroyInstance.
PersonManager* PersonManager::peekInstance() {
    return sInstance;
}

// Works without an instance and then answers false. One avatar with a full-rate action is enough
// for true: with the user on STAND and a visible partner on KISS, the partner decides.
bool PersonManager::needsFullFrameRate() {
    return sInstance != nullptr &&
           (showsFullRateAction(sInstance->mMe) || showsFullRateAction(sInstance->mSpouse));
}

PersonManager::PersonManager()
    : mMeStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                PersonStatus::PersonDefaultActionPointIndex),
      mSpouseStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                    PersonStatus::PersonDefaultActionPointIndex),
      mMeScene(DEFAULT_SCENE), mSpouseScene(DEFAULT_SCENE), mEstateCalculator(ESTATE_OWNER) {
    const bool meMale = StageManager::getInstance()->mIsMeMale;
    // The partner is always the other kind, so one flag settles both avatars.
    mMe = meMale ? static_cast<Person*>(Boy::create()) : static_cast<Person*>(Girl::create());
    mSpouse = meMale ? static_cast<Person*>(Girl::create()) : static_cast<Person*>(Boy::create());
    for (Person* person : {mMe, mSpouse}) {
        if (person != nullptr) {
            // The avatars come without a reference of the manager's own, and they enter and leave
            // scenes during its life. This reference keeps them alive without a parent; the
            // destructor gives it back.
            person->retain();
        }
    }
    if (mMe != nullptr) {
        mMe->mIsMe = true;
    }
    if (mSpouse != nullptr) {
        mSpouse->mIsMe = false;
    }

    const auto& meMenu = meMale ? MALE_ME_MENU : FEMALE_ME_MENU;
    mMeMenuActions.assign(meMenu.begin(), meMenu.end());
    mSpouseMenuActions.assign(SPOUSE_MENU.begin(), SPOUSE_MENU.end());
    // Only a female user gets HURT as a sixth entry in the partner's menu. This too is just the
    // starting content, which setSpouseMenu replaces as a whole.
    if (!meMale) {
        mSpouseMenuActions.push_back(Person::HURT);
    }
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
}

PersonManager::~PersonManager() {
    // Unregistering comes first, so that no message is routed to this object while its avatars are
    // being released.
    StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
    for (Person* person : {mMe, mSpouse}) {
        if (person != nullptr) {
            person->release();
        }
    }
}

void PersonManager::handlePlatformMessage(const PlatformMessage& message) {
    const rapidjson::Value* content = message.content();
    PlatformMessage::Head head;
    // Only a drawing request that carries an envelope with a readable head is handled here.
    // Everything else goes to the base class, including a drawing request without an envelope, for
    // which handleOperation has an entry of its own. The checks run in order, so the content is
    // known to be an object before its operation is read.
    if (content == nullptr || !content->IsObject() ||
        JsonReader::view(*content, StageMessageHandler::OPERATION) != OPERATION_DRAW_EFFECT_PICTURE ||
        !message.hasEnvelope() || !head.read(message.document())) {
        ConventionHandler::handlePlatformMessage(message);
        return;
    }
    // The closure keeps its own copy of the head, which ties the answer to the request it belongs
    // to.
    drawEffectPicture(*content, [head](bool ok, const std::string& reason) {
        StageMessageHandler::getInstance()->respondMessage(head, ok, reason);
    });
}

std::string PersonManager::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    // The table is built once, at the first call. A new operation needs an entry here and the
    // array size raised by one.
    static const std::array<Operation<PersonManager>, 18> operations{{
        {OPERATION_SET_PERSON_STATUS, &PersonManager::setPersonStatus},
        {OPERATION_PERFORM_ACTION, &PersonManager::performAction},
        {OPERATION_EXPAND_PERSON_MENU, &PersonManager::expandPersonMenu},
        {OPERATION_DRESS_FIGURE, &PersonManager::dressFigure},
        {OPERATION_UPDATE_SPOUSE_SCENE, &PersonManager::updateSpouseScene},
        {OPERATION_SET_SPOUSE_MESSAGE, &PersonManager::setSpouseMessage},
        {OPERATION_SET_FIGURE_RESOURCE_DIR, &PersonManager::setFigureResourceDir},
        {OPERATION_GET_CLOTHES_FILE_PATH, &PersonManager::getClothesFilePath},
        {OPERATION_SET_ME_MENU, &PersonManager::setMeMenu},
        {OPERATION_SET_SPOUSE_MENU, &PersonManager::setSpouseMenu},
        {OPERATION_CHAT_ACTION, &PersonManager::chatAction},
        {OPERATION_SET_USER_NAME, &PersonManager::setUserName},
        {OPERATION_SET_SPOUSE_LOGIN_INFO, &PersonManager::setSpouseLoginInfo},
        {OPERATION_SET_ESTATE, &PersonManager::setEstate},
        {OPERATION_SET_FURNITURE, &PersonManager::setFurniture},
        {OPERATION_SET_HOUSE_OBJECT, &PersonManager::setHouseObject},
        {OPERATION_SET_ROOF_OBJECT, &PersonManager::setRoofObject},
        {OPERATION_DRAW_EFFECT_PICTURE, &PersonManager::drawEffectPictureInInitData},
    }};
    return runOperation(*this, operations, operation, content);
}

void PersonManager::sendMeActionMessage(Person::Action action) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(OPERATION_PERFORM_ACTION), allocator);
    content.AddMember(rapidjson::StringRef(WHO), rapidjson::StringRef(WHO_ME), allocator);
    // StringRef only points at its text, which suits the constants used as names. The action's
    // text is a temporary string, so it is copied with the document's allocator; a reference to it
    // would dangle after this statement. An action without a text of its own, such as KISSED, goes
    // out as "walk".
    content.AddMember(rapidjson::StringRef(ACTION),
                      rapidjson::Value(Person::parseActionToProtocolName(action).c_str(), allocator),
                      allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

void PersonManager::reportRoles() {
    RoleManager::getInstance()->notify();
}

std::string PersonManager::setPersonStatus(const rapidjson::Value& content) {
    std::string who;
    std::string status;
    // Only who and status are required. Place and action point start with their defaults and are
    // replaced when the message brings them; the point's number arrives as text.
    if (!JsonReader::readString(content, WHO, who) || !JsonReader::readString(content, STATUS, status)) {
        return MISSING_WHO_OR_STATUS;
    }
    std::string tagLoc = PersonStatus::PersonDefaultTagLoc;
    JsonReader::readString(content, TAG_LOC, tagLoc);
    std::string index;
    const int32_t pointIndex = JsonReader::readString(content, ACTION_POINT_INDEX, index)
                                   ? stringToInt(index)
                                   : PersonStatus::PersonDefaultActionPointIndex;
    (who == WHO_ME ? mMeStatus : mSpouseStatus) =
        PersonStatus(PersonStatus::parseProtocolNameToStatus(status), tagLoc, pointIndex);
    reportRoles();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::performAction(const rapidjson::Value& content) {
    std::string who;
    std::string actionText;
    if (!JsonReader::readString(content, WHO, who) || !JsonReader::readString(content, ACTION, actionText)) {
        return MISSING_WHO_OR_ACTION;
    }
    // Names are checked before anything is queued, so a refused request leaves both queues as they
    // were.
    if (who != WHO_ME && who != WHO_SPOUSE) {
        return INVALID_WHO;
    }
    const Person::Action action = Person::parseProtocolNameToAction(actionText);
    if (action == Person::NONE) {
        return INVALID_ACTION;
    }
    const bool mine = who == WHO_ME;
    // Couple and single actions go to separate queues, each with its own observers. An action that
    // is neither is still answered with HANDLE_SUCCESS, but nothing is queued and nobody is
    // notified. The action is queued before notify, so observers find it there.
    if (ActionClassify::isCoupleAction(action)) {
        mCoupleAction.addAction(mine, action);
        mCoupleAction.notify();
    } else if (ActionClassify::isSingleAction(action)) {
        mSingleAction.addAction(mine, action);
        mSingleAction.notify();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::expandPersonMenu(const rapidjson::Value& content) {
    std::string who;
    if (!JsonReader::readString(content, WHO, who)) {
        return MISSING_WHO;
    }
    // Opening a menu is only announced; the menus' contents stay in mMeMenuActions and
    // mSpouseMenuActions.
    if (who == WHO_ME) {
        mMeMenuExpand.notify();
    } else if (who == WHO_SPOUSE) {
        mSpouseMenuExpand.notify();
    } else {
        return INVALID_WHO;
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::dressFigure(const rapidjson::Value& content) {
    std::string who;
    const rapidjson::Value* figures = JsonReader::findArray(content, FIGURES);
    if (!JsonReader::readString(content, WHO, who) || figures == nullptr) {
        return MISSING_WHO_OR_FIGURES;
    }
    if (who != WHO_ME && who != WHO_SPOUSE) {
        return INVALID_WHO;
    }
    Person* person = who == WHO_ME ? mMe : mSpouse;
    for (const auto& figure : figures->GetArray()) {
        // Entries that are not objects are skipped, and the avatar itself ignores a key whose
        // owner is not its own: sending "girl" clothes to the boy changes nothing, yet the answer
        // is HANDLE_SUCCESS.
        if (figure.IsObject() && person != nullptr) {
            person->dressFigure(FigureKey(JsonReader::stringOr(figure, SEX),
                                          JsonReader::stringOr(figure, TYPE),
                                          JsonReader::stringOr(figure, NAME)));
        }
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::updateSpouseScene(const rapidjson::Value& content) {
    if (!JsonReader::readString(content, SCENE, mSpouseScene)) {
        return MISSING_SCENE;
    }
    reportRoles();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setSpouseMessage(const rapidjson::Value& content) {
    std::string message;
    if (!JsonReader::readString(content, MESSAGE, message)) {
        return MISSING_MESSAGE;
    }
    // The value is stored before the notification, so observers that read it get the new text. It
    // stays until the bubble is tapped or another message arrives.
    mSpouseMessage.setValue(std::move(message));
    mSpouseMessage.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setFigureResourceDir(const rapidjson::Value& content) {
    std::string directory;
    if (!JsonReader::readString(content, DIRECTORY, directory)) {
        return MISSING_DIRECTORY;
    }
    // A refused folder is logged by the resource manager, which keeps the old one.
    if (!FigureResourceManager::getInstance()->setFigureResourceDir(directory)) {
        return INVALID_DIRECTORY;
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::getClothesFilePath(const rapidjson::Value& content) {
    const rapidjson::Value* clothes = JsonReader::findArray(content, CLOTHES);
    if (clothes == nullptr) {
        return MISSING_CLOTHES;
    }
    rapidjson::Document message(rapidjson::kObjectType);
    auto& allocator = message.GetAllocator();
    rapidjson::Value answers(rapidjson::kArrayType);
    for (const auto& item : clothes->GetArray()) {
        // Entries that are not objects are left out, so the answer can be shorter than the
        // request. The caller's own KEY is sent back with each path, which lets it match answers
        // without relying on positions.
        if (!item.IsObject()) {
            continue;
        }
        const FigureKey key(JsonReader::stringOr(item, SEX), JsonReader::stringOr(item, TYPE),
                            JsonReader::stringOr(item, NAME));
        rapidjson::Value answer(rapidjson::kObjectType);
        answer.AddMember(rapidjson::StringRef(KEY),
                         rapidjson::Value(JsonReader::stringOr(item, KEY).c_str(), allocator), allocator);
        answer.AddMember(rapidjson::StringRef(FILEPATH),
                         rapidjson::Value(FigureCalculator::getPreviewFileName(key).c_str(), allocator),
                         allocator);
        // PushBack and AddMember move their value, so answer and answers are empty afterwards and
        // must not be read again.
        answers.PushBack(answer, allocator);
    }
    message.AddMember(rapidjson::StringRef(CLOTHES), answers, allocator);
    message.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(OPERATION_RETURN_CLOTHES_FILE_PATH), allocator);
    // The paths travel in a message of their own under OPERATION_RETURN_CLOTHES_FILE_PATH; the
    // return value only says that the request was understood.
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, message);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setMenu(const rapidjson::Value& content, std::vector<Person::Action>& menu) {
    const rapidjson::Value* entries = JsonReader::findArray(content, MENU);
    // Without a menu array the current menu is left alone, whereas an empty array empties it.
    if (entries == nullptr) {
        return MISSING_MENU;
    }
    menu.clear();
    for (const auto& entry : entries->GetArray()) {
        // An unknown or non-text entry keeps its place as NONE, so the later entries do not move
        // up: "kiss", "abc", "hug" becomes KISS, NONE, HUG. Readers of the menu have to expect
        // NONE.
        menu.push_back(entry.IsString() ? Person::parseProtocolNameToAction(entry.GetString())
                                        : Person::NONE);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setMeMenu(const rapidjson::Value& content) {
    return setMenu(content, mMeMenuActions);
}

std::string PersonManager::setSpouseMenu(const rapidjson::Value& content) {
    return setMenu(content, mSpouseMenuActions);
}

std::string PersonManager::chatAction(const rapidjson::Value& content) {
    std::string type;
    std::string who;
    // Both fields are read into locals first, so an incomplete request leaves the previous chat
    // action whole.
    if (!JsonReader::readString(content, TYPE, type) || !JsonReader::readString(content, WHO, who)) {
        return MISSING_TYPE_OR_WHO;
    }
    mChatAction.type = std::move(type);
    mChatAction.who = std::move(who);
    // The subject is notified even when type and who are the same as before, because each request
    // is an event of its own.
    mChatAction.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setUserName(const rapidjson::Value& content) {
    std::string who;
    std::string name;
    if (!JsonReader::readString(content, WHO, who) || !JsonReader::readString(content, NAME, name)) {
        return MISSING_WHO_OR_NAME;
    }
    // The names live in StageManager, not here, and no subject is notified, so a reader sees the
    // new name the next time it asks.
    StageManager* host = StageManager::getInstance();
    (who == WHO_ME ? host->mMyName : host->mSpouseName) = name;
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setSpouseLoginInfo(const rapidjson::Value& content) {
    std::string text;
    if (!JsonReader::readString(content, IS_NEVER_LOGINED, text)) {
        return MISSING_IS_NEVER_LOGINED;
    }
    // The flag arrives as text, and anything other than TRUE_TEXT counts as false.
    const bool neverLogined = text == TRUE_TEXT;
    // Observers hear only of a change. The old value has to be saved before it is overwritten:
    // going from false to true leaves mPreviousValue false and mValue true, while a repeated true
    // changes neither.
    if (neverLogined != mSpouseNeverLogined.mValue) {
        mSpouseNeverLogined.mPreviousValue = mSpouseNeverLogined.mValue;
        mSpouseNeverLogined.mValue = neverLogined;
        mSpouseNeverLogined.notify();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setEstate(const rapidjson::Value& content) {
    const rapidjson::Value* items = JsonReader::findArray(content, ITEMS);
    if (items == nullptr) {
        return MISSING_ITEMS;
    }
    for (const auto& item : items->GetArray()) {
        if (item.IsObject()) {
            // Items are put on one after another over what is already there, so a type the message
            // does not mention keeps its earlier item. The owner is always ESTATE_OWNER, whatever
            // the message says.
            mEstateCalculator.dress(
                FigureKey(ESTATE_OWNER, JsonReader::stringOr(item, TYPE), JsonReader::stringOr(item, ID)));
        }
    }
    // One notification after the loop lets observers redraw once, with all the items in place.
    mEstateSubject.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setFurniture(const rapidjson::Value& content) {
    const rapidjson::Value* items = JsonReader::findArray(content, ITEMS);
    if (items == nullptr) {
        return MISSING_ITEMS;
    }
    for (const auto& item : items->GetArray()) {
        if (item.IsObject()) {
            // As with the estate, the message adds to the current selection and does not clear it
            // first, and the observers are notified once at the end.
            mFurnitureCalculator.selectKey(Furniture::Key(JsonReader::stringOr(item, LOCATION),
                                                          JsonReader::stringOr(item, TYPE),
                                                          JsonReader::stringOr(item, ID)));
        }
    }
    mFurnitureSubject.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Shared by house and roof. Unlike estate and furniture, the new list replaces the old one
// completely.
std::string PersonManager::setPlacedItems(const rapidjson::Value& content, HouseItem::PosKey::Scene scene,
                                          HouseObjectSubject& subject) {
    const rapidjson::Value* items = JsonReader::findArray(content, ITEMS);
    if (items == nullptr) {
        return MISSING_ITEMS;
    }
    std::vector<HouseItem::PosKey> keys = HouseItem::parsePosKeys(*items, scene);
    // A list that yields no keys, whether empty or unreadable, falls back to the scene's default
    // dress, so the subject does not get an empty list from the message itself.
    if (keys.empty()) {
        keys = scene == HouseItem::PosKey::HOUSE ? HouseItem::getHouseDefaultDress()
                                                 : HouseItem::getRoofDefaultDress();
    }
    subject.mPosKeys = std::move(keys);
    subject.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PersonManager::setHouseObject(const rapidjson::Value& content) {
    return setPlacedItems(content, HouseItem::PosKey::HOUSE, mHouseObjectSubject);
}

std::string PersonManager::setRoofObject(const rapidjson::Value& content) {
    return setPlacedItems(content, HouseItem::PosKey::ROOF, mRoofObjectSubject);
}

std::string PersonManager::drawEffectPictureInInitData(const rapidjson::Value& content) {
    std::string reason;
    // The answer is wanted as a return value here, so the callback stores the reason. Success
    // comes with an empty reason and is turned into HANDLE_SUCCESS.
    drawEffectPicture(content, [&reason](bool, const std::string& result) { reason = result; });
    return reason.empty() ? StageMessageHandler::HANDLE_SUCCESS : reason;
}

void PersonManager::drawEffectPicture(const rapidjson::Value& content, const PictureCallback& done) {
    std::string path;
    std::string type;
    if (!JsonReader::readString(content, PATH, path) || !JsonReader::readString(content, TYPE, type)) {
        done(false, MISSING_PATH_OR_TYPE);
        return;
    }
    engine::Size size;
    // The reference keeps the freshly created node tree alive until it has been drawn, since it
    // has no parent.
    engine::RefPtr<engine::Node> picture;
    // Each maker also fills in size, which sets the dimensions of the texture below; the lovers'
    // picture is 500 x 500.
    if (type == TYPE_LOVERS) {
        picture = createLoversPicture(size);
    } else if (type == TYPE_ESTATE) {
        picture = createEstatePicture(size);
    } else {
        done(false, INVALID_TYPE);
        return;
    }
    // The path comes from the host's message, so it has to pass isHostFilePath before anything is
    // written there.
    if (!StageManager::isHostFilePath(path)) {
        done(false, INVALID_PATH);
        return;
    }
    engine::RefPtr<engine::RenderTexture> texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) {
        engine::log("[PersonManager] no picture of %d x %d for %s\n", static_cast<int>(size.width),
                    static_cast<int>(size.height), type.c_str());
        done(false, PICTURE_NOT_WRITTEN);
        return;
    }
    // Starting from fully transparent pixels keeps the parts the picture does not cover
    // transparent in the PNG.
    texture->clear(0, 0, 0, 0);
    texture->drawNode(picture.get());
    bool called = false;
    const bool written = texture->saveToFile(path, engine::RenderTexture::ImageFormat::PNG,
                                             [&](engine::RenderTexture*, const std::string&, bool ok) {
                                                 called = true;
                                                 // The picture's own success answer carries an empty reason.
                                                 done(ok, ok ? std::string() : PICTURE_NOT_WRITTEN);
                                             });
    // If the save returned without running its callback, its return value decides the answer, so
    // the requester still hears of a failure.
    if (!called) {
        done(written, written ? std::string() : PICTURE_NOT_WRITTEN);
    }
}

engine::Node* PersonManager::createLoversPicture(engine::Size& size) const {
    // The roles follow the sex and not who is the user: for a female user, male is mSpouse and
    // female is mMe.
    const Person* male = mMe != nullptr && mMe->isMale() ? mMe : mSpouse;
    const Person* female = male == mMe ? mSpouse : mMe;
    return createCouplePicture(male, female, size);
}

engine::Node* PersonManager::createCouplePicture(const Person* male, const Person* female,
                                                 engine::Size& size) {
    size = engine::Size{PHOTO_SIDE, PHOTO_SIDE};
    // The photo gets new avatars that only copy the clothes, because a node can have one parent
    // and the originals may be on screen in another pose. A missing original leaves the figure in
    // its default outfit, and a figure that cannot be created is left out.
    Boy* boy = Boy::create();
    Girl* girl = Girl::create();
    engine::Node* photo = engine::Node::create();
    // The order of adding is the order of painting: background, girl, boy, foreground. The boy
    // therefore covers the girl where they overlap, and the foreground covers both.
    photo->addChild(createPicture(PHOTO_BACKGROUND, engine::Vec2{0, 0}, engine::Vec2{0, 0}));
    if (girl != nullptr) {
        girl->setPosition(PHOTO_GIRL_POSITION);
        girl->play(Person::STAND);
        if (female != nullptr) {
            girl->dressFigures(female->getFigures());
        }
        photo->addChild(girl);
    }
    if (boy != nullptr) {
        boy->setPosition(PHOTO_BOY_POSITION);
        boy->play(Person::STAND);
        if (male != nullptr) {
            boy->dressFigures(male->getFigures());
        }
        photo->addChild(boy);
    }
    photo->addChild(createPicture(PHOTO_FOREGROUND, engine::Vec2{0, 0}, engine::Vec2{0, 0}));
    return photo;
}

engine::Node* PersonManager::createEstatePicture(engine::Size& size) const {
    // A type with nothing chosen, or whose item has no preview file name, shows the default
    // picture, so house and garden are both always drawn.
    auto previewOf = [this](const std::string& type, const std::string& fallback) {
        const std::string preview =
            FigureCalculator::getPreviewFileName(mEstateCalculator.getFigureKeyByType(type));
        return preview.empty() ? fallback : preview;
    };
    engine::Sprite* ground = createPicture(ESTATE_GROUND, engine::Vec2{0, 0}, engine::Vec2{0, 0});
    // The ground is the root and the other pictures are its children, so their positions count
    // from its lower left corner. The garden is added last and lies over the house.
    ground->addChild(createPicture(previewOf(ESTATE_HOUSE_TYPE, DEFAULT_ESTATE_HOUSE),
                                   engine::Vec2{0.5f, 0.5f}, ESTATE_HOUSE_POSITION));
    engine::Sprite* garden = createPicture(previewOf(ESTATE_GARDEN_TYPE, DEFAULT_ESTATE_GARDEN),
                                           engine::Vec2{0.5f, 0.5f}, ESTATE_GARDEN_POSITION);
    garden->setScale(ESTATE_GARDEN_SCALE);
    ground->addChild(garden);
    // The texture takes whole pixels, so fractions are cut off here: a ground 882.5 wide gives
    // 882.
    size =
        engine::Size{std::trunc(ground->getContentSize().width), std::trunc(ground->getContentSize().height)};
    return ground;
}

void PersonManager::onSpouseBubbleTapped() {
    // The text is copied before the current message is cleared, so it can still be read from
    // mLastSpouseMessage once the chat opens. Person::onBubbleTapped has already hidden the bubble
    // by then.
    mLastSpouseMessage = mSpouseMessage.getValue();
    mSpouseMessage.setValue(std::string());
    tivoro::sendTransitionMessage(MODULE_NAME, TO_VIEW_CHAT);
}
