// The fight's exchange with the server: the pushes it takes and the requests it sends.
#include "petfight/battle/Fight_1Pvs1P_base.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "common/TimeUtils.h"
#include "petfight/battle/Ballistics.h"
#include "petfight/battle/GamePet.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/GameStatistic.h"
#include "petfight/data/MUI.h"
#include "petfight/net/Protocol.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/Sprite.h>

#include <rapidjson/document.h>

#include <algorithm>

namespace game {

namespace {

// Turns the server's pushes into calls on the fight and the fight's actions into requests.
// handleGameMessage sorts the pushes by operation and lets those tied to a round through only if
// their round id is the current one. handleFightData sets up the field and both pets and then asks
// for the first round. Requests are built in one shared scratch allocator by makeContent and
// gridValue and end in sendRequest, which clears it. Skills and props are applied at once and
// taken back if the server refuses them.
constexpr const char* FIELD_DIR = "fight_field/";
constexpr const char* FIELD_CONFIG = "/config.json";
constexpr const char* FIELD_BACKGROUND = "/background.png";
constexpr const char* FIELD_NET = "/net.png";
// A net larger than this is not believed.
constexpr float MAX_NET_SIDE = 1000.0f;

} // namespace

// Pushes are ignored until the fight data are in and again once the fight is over. A round start,
// a game over and speech are taken whatever round they name, while the other known operations must
// match the current round. A mismatch leads to syncSinceRoundException instead of being played.
void Fight_1Pvs1P_base::handleGameMessage(const std::string& message) {
    if (mState == WAITING_FIGHT_DATA || mState == OVER) {
        return;
    }
    rapidjson::Document document;
    JsonReader::parse(document, message);
    const rapidjson::Value& content = JsonReader::objectOr(document, Protocol::CONTENT);
    const std::string operation = JsonReader::stringOr(content, OPERATION);
    if (operation == "startRound") {
        takeStartRound(content);
        return;
    }
    if (operation == "gameOver") {
        takeGameOver(content, JsonReader::stringOr(document, Protocol::MODULE));
        return;
    }
    if (operation == "opponentPetSpeak") {
        showWordOnPet(mOpponentPet, JsonReader::stringOr(content, "word"));
        return;
    }
    // This list and the branches below belong together. A name added here without its own branch
    // would fall into the last else and ask for the next round.
    static const char* const ROUND_CHECKED[] = {"opponentPetMove",     "opponentPetUseProp",
                                                "opponentPetUseskill", "opponentPetPressedBegin",
                                                "opponentPetAttack",   "opponentPetGiveupAttack"};
    // Unknown operations are dropped before the round is compared, so they cannot set off a sync.
    if (std::find_if(std::begin(ROUND_CHECKED), std::end(ROUND_CHECKED),
                     [&](const char* name) { return operation == name; }) == std::end(ROUND_CHECKED)) {
        engine::log(LOG_DROPPED, operation.c_str());
        return;
    }
    if (!roundMatches(content)) {
        syncSinceRoundException();
        return;
    }
    if (operation == "opponentPetMove") {
        // Only the last cell of the path is used, and opponentPetMoveTo searches its own way there
        // from where the pet stands. An absent or empty path moves nothing.
        const rapidjson::Value* path = JsonReader::findArray(content, PATH);
        if (path && !path->Empty()) {
            opponentPetMoveTo(readGrid((*path)[path->Size() - 1]));
        }
    } else if (operation == "opponentPetUseProp") {
        petUseProp(mOpponentPet, JsonReader::stringOr(content, "prop"));
    } else if (operation == "opponentPetUseskill") {
        petUseSkill(mOpponentPet, JsonReader::stringOr(content, "skill"));
    } else if (operation == "opponentPetPressedBegin") {
        // A pet that is still walking keeps its walking action and does not aim.
        if (!mOpponentPet.moving && mOpponentPet.pet) {
            mOpponentPet.pet->play(GamePet::AIM);
        }
    } else if (operation == "opponentPetAttack") {
        takeOpponentAttack(content);
    } else {
        // Of the listed operations only opponentPetGiveupAttack gets this far: there is no throw
        // to show, so the next round is requested.
        sendMessage_doneAndRequestRound();
    }
}

bool Fight_1Pvs1P_base::roundMatches(const rapidjson::Value& content) const {
    return JsonReader::stringOr(content, CUR_ROUND_ID) == mRound.curRoundId;
}

// Reads a cell in the sender's coordinates; a caller that needs it on the other side mirrors it
// afterwards. If the field had 10 columns, an x of 25 would become 9 and -25 would become -9,
// while a y of -3 becomes 0.
GridMap::Grid Fight_1Pvs1P_base::readGrid(const rapidjson::Value& object) {
    // Untrusted: kept inside the field's columns (either side) and rows.
    const int x =
        std::clamp(stringToInt(JsonReader::stringOr(object, X)), -(FIELD_COLUMNS - 1), FIELD_COLUMNS - 1);
    const int y = std::clamp(stringToInt(JsonReader::stringOr(object, Y)), 0, FIELD_ROWS - 1);
    return GridMap::Grid(x, y);
}

// Collects the usable ids and closes the gaps: an array of "a", "" and "b" gives two ids, so
// positions in the result need not match those in the message. An absent array gives an empty
// list.
std::vector<std::string> Fight_1Pvs1P_base::readIds(const rapidjson::Value& object, const char* name) {
    std::vector<std::string> ids;
    if (const rapidjson::Value* array = JsonReader::findArray(object, name)) {
        for (const rapidjson::Value& item : array->GetArray()) {
            if (item.IsString() && item.GetStringLength() > 0) {
                ids.emplace_back(item.GetString(), item.GetStringLength());
            }
        }
    }
    return ids;
}

// The operation's text is copied into the scratch allocator, but the key is only referenced, so it
// must be a constant that outlives the content. The result is valid until the next sendRequest,
// and no other request may be sent while a content is being built.
rapidjson::Value Fight_1Pvs1P_base::makeContent(const char* operation) {
    rapidjson::Value content(rapidjson::kObjectType);
    content.AddMember(rapidjson::StringRef(OPERATION), rapidjson::Value(operation, allocator()), allocator());
    return content;
}

// Coordinates travel as strings, the form readGrid takes them in.
rapidjson::Value Fight_1Pvs1P_base::gridValue(const GridMap::Grid& grid) {
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember(rapidjson::StringRef(X), rapidjson::Value(intToString(grid.x).c_str(), allocator()),
                    allocator());
    value.AddMember(rapidjson::StringRef(Y), rapidjson::Value(intToString(grid.y).c_str(), allocator()),
                    allocator());
    return value;
}

// Every request of this file leaves through here. The content's memory is released before this
// returns, so the caller must not touch the content afterwards, and sendMessage has to be done
// with it by the time it returns.
void Fight_1Pvs1P_base::sendRequest(rapidjson::Value& content, SendMessageHelper::RespondCallback onRespond,
                                    int repeat, SendMessageHelper::TimeoutCallback onTimeout) {
    mRequests.sendMessage(mModule, content, std::move(onRespond), std::move(onTimeout), repeat);
    // The scratch allocator only grows: start afresh once the content has been written out.
    mScratch.SetObject();
    // The document is emptied first, so it holds nothing in the memory that is released here.
    mScratch.GetAllocator().Clear();
}

// --- Fight data ---------------------------------------------------------------------------------------

void Fight_1Pvs1P_base::handleFightData(const rapidjson::Value& content) {
    if (JsonReader::view(content, RESULT) != SUCC) {
        handleFailureReason(content);
        return;
    }
    // A good reply that comes after the end changes nothing, while a failed one has already been
    // handled above.
    if (mState == OVER) {
        return;
    }
    const std::string field = JsonReader::stringOr(content, "fight_field");
    // The field's id becomes part of a file path, so it is checked first. If it fails, the
    // pictures and the net size stay as they were.
    if (GamePet::isSafeId(field)) {
        const std::string folder = std::string(FIELD_DIR) + field;
        rapidjson::Document config;
        const std::string configText = engine::FileUtils::getInstance()->getStringFromFile(
            GameResManager::getAbsPath(folder + FIELD_CONFIG));
        JsonReader::parse(config, configText);
        const int netWidth = stringToInt(JsonReader::stringOr(config, "NET_WIDTH"));
        const int netHeight = stringToInt(JsonReader::stringOr(config, "NET_HEIGHT"));
        // Both sides must be valid or neither is taken: a width of 40 with a height of 0 leaves
        // the old size. The size goes into the shell tracks, so it decides how throws fly past the
        // net.
        if (netWidth > 0 && netHeight > 0 && netWidth <= MAX_NET_SIDE && netHeight <= MAX_NET_SIDE) {
            mAttack.netSize = engine::Size(static_cast<float>(netWidth), static_cast<float>(netHeight));
        }
        const std::string background = GameResManager::getAbsPath(folder + FIELD_BACKGROUND);
        // A missing picture keeps the texture already shown.
        if (engine::FileUtils::getInstance()->isFileExist(background)) {
            mFieldPicture->setTexture(background);
        }
        const std::string net = GameResManager::getAbsPath(folder + FIELD_NET);
        if (engine::FileUtils::getInstance()->isFileExist(net)) {
            mNetPicture->setTexture(net);
        }
    }

    const rapidjson::Value& base = JsonReader::objectOr(content, "opponent_pet_base_data");
    const auto readInt = [&base](const char* name) { return stringToInt(JsonReader::stringOr(base, name)); };
    mOpponentPet.mBaseAttack = readInt("base_attack");
    mOpponentPet.mBaseDefend = readInt("base_defend");
    mOpponentPet.mBaseBlood = readInt("base_blood");
    mOpponentPet.mExtraAttack = readInt("extra_attack");
    mOpponentPet.mExtraDefend = readInt("extra_defend");
    mOpponentPet.mExtraBlood = readInt("extra_blood");
    mOpponentPet.mLevel = readInt("level");
    mOpponentPet.mName = JsonReader::stringOr(base, "name");
    mOpponentPet.mTitleId = JsonReader::stringOr(base, "title_id");
    mOpponentPet.mTitleName = JsonReader::stringOr(base, "title_name");
    mOpponentPet.mSpecies = JsonReader::stringOr(base, "species");
    // Emptied first, because fight data can arrive for a pet that is already set up and the
    // figures would otherwise pile up.
    mOpponentPet.mFigures.clear();
    if (const rapidjson::Value* figures = JsonReader::findArray(base, "figure")) {
        for (const rapidjson::Value& figure : figures->GetArray()) {
            mOpponentPet.mFigures.emplace_back(JsonReader::stringOr(figure, "species"),
                                               JsonReader::stringOr(figure, "type"),
                                               JsonReader::stringOr(figure, "id"));
        }
    }
    // Unlike the figures, the named skills are replaced only when the message has the array, so an
    // absent one keeps the old list.
    if (const rapidjson::Value* skills = JsonReader::findArray(base, "skill")) {
        std::vector<PetDataSubject::Skill> list;
        for (const rapidjson::Value& skill : skills->GetArray()) {
            list.push_back({JsonReader::stringOr(skill, "id"), JsonReader::stringOr(skill, "name")});
        }
        mOpponentPet.replaceSkills(list);
    }
    const rapidjson::Value& owner = JsonReader::objectOr(content, "opponent_owner_data");
    // Any value other than "1", a missing one included, counts as not male.
    mOpponentPet.info.isMale = JsonReader::view(owner, "sex") == "1";
    mOpponentPet.info.name = JsonReader::stringOr(owner, "name");
    const rapidjson::Value& photo = JsonReader::objectOr(owner, "headphoto");
    mOpponentPet.info.portraitHost = JsonReader::stringOr(photo, "host");
    mOpponentPet.info.portraitFileName =
        GameResManager::toPortraitFileName(JsonReader::stringOr(photo, "name"));

    // Both pets go through the same steps, but only after the opponent's base data are read, since
    // the species read above decides whether its pet must be rebuilt.
    for (const bool mine : {true, false}) {
        PetData& pet = mine ? mMyPet : mOpponentPet;
        const rapidjson::Value& data =
            JsonReader::objectOr(content, mine ? "my_pet_fight_data" : "opponent_pet_fight_data");
        pet.leftBlood = stringToInt(JsonReader::stringOr(data, LEFT_BLOOD));
        const GridMap::Grid grid = readGrid(JsonReader::objectOr(data, GRID));
        // A pet already on the field is rebuilt with the species the data name now.
        if (pet.pet && pet.pet->getSpecies() != pet.mSpecies) {
            // The statuses let go of the pet's node before it is removed, and the pointer is
            // cleared so that nothing reaches the old pet through it.
            pet.statuses.setTargetNode(nullptr);
            pet.pet->removeFromParent();
            pet.pet = nullptr;
        }
        // Each pet's cell is given in its owner's coordinates, so only the opponent's is mirrored.
        placePet(pet, mine ? grid : symmetryGridX(grid), mine);
        pet.skills = readIds(data, "skill");
        const std::vector<std::string> props = readIds(data, "prop");
        // Every slot is written: ids beyond the last slot are ignored, and slots without an id are
        // emptied, which removes props left from earlier data.
        for (size_t i = 0; i < PROP_SLOTS; ++i) {
            pet.props[i] = i < props.size() ? props[i] : std::string();
        }
        refreshPetPanel(pet);
    }
    // Comes after the loop because the buttons are built from the skills and props just read.
    refreshSkillAndPropButtons();
    requestFirstRound();
}

// Holds the first request back until the loading time has passed since the fight was created. With
// a loading time of 5, a creation at 100 and data at 102, it waits 3 more seconds; with data at
// 106 it asks at once. Removing the named node first cancels a wait still pending, so fight data
// that arrive twice do not lead to two delayed requests.
void Fight_1Pvs1P_base::requestFirstRound() {
    removeChildByName(FIRST_ROUND_NODE);
    const float waited = static_cast<float>(getCurTimeInSeconds() - mCreationTime);
    if (waited >= TIME_FOR_LOADING_FIGHT_UI) {
        sendMessage_doneAndRequestRound();
        return;
    }
    auto* wait = engine::Node::create();
    wait->setName(FIRST_ROUND_NODE);
    addChild(wait);
    wait->runAction(engine::Sequence::create(
        engine::DelayTime::create(TIME_FOR_LOADING_FIGHT_UI - waited),
        engine::CallFunc::create([this]() { sendMessage_doneAndRequestRound(); }), nullptr));
}

// --- Requests -----------------------------------------------------------------------------------------

void Fight_1Pvs1P_base::sendMessage_myPetMove(const std::vector<GridMap::Grid>& path) {
    rapidjson::Value content = makeContent("myPetMove");
    rapidjson::Value grids(rapidjson::kArrayType);
    // Cells go out in walking order, unmirrored, so the last one is where the pet will stop.
    for (const GridMap::Grid& grid : path) {
        grids.PushBack(gridValue(grid), allocator());
    }
    content.AddMember(rapidjson::StringRef(PATH), grids, allocator());
    sendRequest(content, nullptr, 0);
}

void Fight_1Pvs1P_base::sendMessage_myPetPressedBegin() {
    rapidjson::Value content = makeContent("myPetPressedBegin");
    sendRequest(content, nullptr, 2);
}

void Fight_1Pvs1P_base::sendMessage_myPetAttack(const GridMap::Grid& grid, int force, int hitPercentage) {
    // The cell, force and hit percentage are the ones this throw is shown with here, since
    // handleMyPetAttack starts the animation before it sends them.
    rapidjson::Value content = makeContent("myPetAttack");
    content.AddMember(rapidjson::StringRef(GRID), gridValue(grid), allocator());
    content.AddMember(rapidjson::StringRef(FORCE), rapidjson::Value(intToString(force).c_str(), allocator()),
                      allocator());
    content.AddMember(rapidjson::StringRef(HIT_PERCENTAGE),
                      rapidjson::Value(intToString(hitPercentage).c_str(), allocator()), allocator());
    // The reply carries the outcome and may arrive before or after the animation ends; attackEnd
    // brings the two together.
    sendRequest(
        content, [this](const rapidjson::Value& reply) { takeAttackResult(reply); }, 2);
}

void Fight_1Pvs1P_base::sendMessage_myPetGiveupAttack(const GridMap::Grid& grid) {
    rapidjson::Value content = makeContent("myPetGiveupAttack");
    content.AddMember(rapidjson::StringRef(GRID), gridValue(grid), allocator());
    sendRequest(content, nullptr, 0);
}

void Fight_1Pvs1P_base::sendMessage_myPetSpeak(const std::string& word) {
    // My own words appear at once, without waiting for the server, and before the content is
    // built.
    showWordOnPet(mMyPet, word);
    rapidjson::Value content = makeContent("myPetSpeak");
    content.AddMember("word", rapidjson::Value(word.c_str(), allocator()), allocator());
    sendRequest(content, nullptr, 0);
}

void Fight_1Pvs1P_base::sendMessage_myPetUseSkill(const std::string& skill) {
    rapidjson::Value content = makeContent("myPetUseSkill");
    content.AddMember("skill", rapidjson::Value(skill.c_str(), allocator()), allocator());
    // The skill takes effect here before the server has agreed, which also disables the skill
    // buttons and keeps a second one from being chosen meanwhile.
    petUseSkill(mMyPet, skill);
    sendRequest(
        content,
        [this, skill](const rapidjson::Value& reply) {
            // On refusal the choice is cleared and the buttons are rebuilt, which makes the skills
            // available again. A success needs no further step.
            if (JsonReader::view(reply, RESULT) != SUCC) {
                mCalculator.getMyPet().activeSkill.clear();
                refreshSkillAndPropButtons();
            }
        },
        2);
}

void Fight_1Pvs1P_base::sendMessage_myPetUseProp(const std::string& prop) {
    rapidjson::Value content = makeContent("myPetUseProp");
    content.AddMember("prop", rapidjson::Value(prop.c_str(), allocator()), allocator());
    // Applied before the reply: the prop leaves its slot and counts as in use, so the other prop
    // buttons are disabled.
    petUseProp(mMyPet, prop);
    sendRequest(
        content,
        [this, prop](const rapidjson::Value& reply) {
            if (JsonReader::view(reply, RESULT) != SUCC) {
                mMyPet.usingProp.clear();
                mCalculator.getMyPet().prop.clear();
                // The refused prop goes back into the first empty slot, which need not be the one
                // it came from. With slots "", "a" and "b", using "b" and being refused puts it in
                // the first slot. The break keeps it from filling every empty slot.
                for (std::string& slot : mMyPet.props) {
                    if (slot.empty()) {
                        slot = prop;
                        break;
                    }
                }
                refreshSkillAndPropButtons();
                return;
            }
            // Consumption is recorded only once the server has accepted the prop. An item without
            // a name in the mall is recorded under its id.
            std::string name = GameManager::getInstance()->getMall().getItem(prop).name;
            if (name.empty()) {
                name = prop;
            }
            GameStatistic::statisticConsumeItem(name, 1, statisticFightReason());
        },
        2);
}

void Fight_1Pvs1P_base::sendMessage_myPetSurrender() {
    // Without a login no request is made and no progress is shown, only the dialog.
    if (!GameManager::getInstance()->getLoggedIn().getValue()) {
        GamePromptManager::showDialog_networkUnstable();
        return;
    }
    // The progress has its own time limit, while the request is repeated without one. A reply can
    // therefore still come after the message box has appeared, and it is handled in the same way.
    GamePromptManager::showProgress(SURRENDER_PROGRESS_SECONDS, []() {
        GamePromptManager::showMessageBox_oneButton(MUI::getString_MUI(MUI::KEY_dialogMsg_buyEnergyFail),
                                                    MUI::getString_MUI(MUI::KEY_dialogBtn_confirm), nullptr);
    });
    rapidjson::Value content = makeContent("myPetSurrender");
    sendRequest(
        content,
        [this](const rapidjson::Value& reply) {
            GamePromptManager::hideProgress();
            if (JsonReader::view(reply, RESULT) != SUCC) {
                handleFailureReason(reply);
                return;
            }
            // The star change is overwritten only if the reply names one, so a value already
            // stored is kept otherwise.
            if (JsonReader::has(reply, "star_changed")) {
                mResult.starChange = stringToInt(JsonReader::stringOr(reply, "star_changed"));
            }
            // The whole result is filled in before it is shown. The over flag is also read by
            // attackEnd, which then finishes a running throw without the attack's reply.
            mResult.over = true;
            mResult.isMyPetSucc = false;
            mResult.condition = I_SURRENDERED;
            showFightResult(false);
        },
        SendMessageHelper::REPEAT_FOREVER);
}

// --- Skills and props ---------------------------------------------------------------------------------

void Fight_1Pvs1P_base::petUseSkill(PetData& pet, const std::string& skill) {
    if (!GamePet::isSafeId(skill)) {
        return;
    }
    // The side is told by address, so callers must pass mMyPet or mOpponentPet itself. A copy of
    // my pet's data would be taken for the opponent.
    AttackAnimationCalculator::PetData& calc =
        &pet == &mMyPet ? mCalculator.getMyPet() : mCalculator.getOpponentPet();
    calc.activeSkill = skill;
    if (pet.pet) {
        showWordOnPet(pet, skill);
    }
    refreshSkillAndPropButtons();
}

void Fight_1Pvs1P_base::petUseProp(PetData& pet, const std::string& prop) {
    if (!GamePet::isSafeId(prop)) {
        return;
    }
    AttackAnimationCalculator::PetData& calc =
        &pet == &mMyPet ? mCalculator.getMyPet() : mCalculator.getOpponentPet();
    // The prop is stored twice for two uses: the calculator's copy serves the animation, and
    // usingProp decides about extra shotgun shells, the bomb effect and whether prop buttons are
    // enabled.
    calc.prop = prop;
    pet.usingProp = prop;
    // Only the first matching slot is emptied, so a pet holding the same prop twice still has one
    // left. If no slot matches, the prop counts as used all the same.
    for (std::string& slot : pet.props) {
        if (slot == prop) {
            slot.clear();
            break;
        }
    }
    if (pet.pet) {
        // The sprite starts out empty, so a missing icon file shows nothing but still goes through
        // the same timed removal.
        auto* icon = engine::Sprite::create();
        const std::string path = GameResManager::getAbsPath(std::string("prop/") + prop + "/icon.png");
        if (engine::FileUtils::getInstance()->isFileExist(path)) {
            icon->setTexture(path);
        }
        icon->setPosition(0.0f, 260.0f);
        icon->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.5f), engine::RemoveSelf::create(), nullptr));
        // As a child of the pet the icon keeps its offset of 260 and moves along with it.
        pet.pet->addChild(icon);
    }
    refreshSkillAndPropButtons();
}

} // namespace game
