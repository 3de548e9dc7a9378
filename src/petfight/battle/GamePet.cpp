/*
 * Puts a pet together from a body picture, dress pictures and a level label, then acts out fight
 * actions by moving the body. initPet turns ids into file paths and leaves out dresses it can't
 * use, so a missing picture doesn't stop the pet from being created. play works on mBody, which
 * initPet must have made first. Timed actions run under ACTION_TAG, and except for aiming they set
 * mAction back to STAND when they end.
 */
#include "petfight/battle/GamePet.h"

#include "petfight/data/GameResManager.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/Label.h>
#include <engine/Sprite.h>

namespace game {

namespace {

constexpr float LEVEL_FONT_SIZE = 28.0f;
constexpr float LEVEL_Y = -18.0f;
constexpr float AIM_SECONDS = 0.5f;
constexpr float HIT_SECONDS = 0.8f;
constexpr float PRETEND_DEATH_SECONDS = 1.2f;
// How the timed actions show on the placeholder body: a lean, a drop, a hop, a shake.
constexpr float AIM_LEAN_DEGREES = -12.0f;
constexpr float HURT_DROP = -12.0f;
constexpr float JUMP_HEIGHT = 60.0f;
constexpr float SHAKE = 8.0f;
constexpr const char* LEVEL_PREFIX = "LV.";

} // namespace

GamePet* GamePet::create(const std::string& species, const std::vector<FigureKey>& figures, int level) {
    return engine::createWith<GamePet>(&GamePet::initPet, species, figures, level);
}

// Ids become parts of file paths, so only ASCII letters, digits and underscores pass; a slash or
// dot could make the path name another folder.
bool GamePet::isSafeId(const std::string& id) {
    if (id.empty()) {
        return false;
    }
    for (const char c : id) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool GamePet::initPet(const std::string& species, const std::vector<FigureKey>& figures, int level) {
    if (!Node::init()) {
        return false;
    }
    mSpecies = species;
    mLevel = level;
    std::string bodyPath;
    if (isSafeId(species)) {
        bodyPath = GameResManager::getAbsPath(std::string(PET_DIR) + species + BODY_FILE);
    }
    // A refused species or a missing file still gets a sprite, just without a picture, so the
    // dresses and play have a body to work on.
    mBody = bodyPath.empty() || !engine::FileUtils::getInstance()->isFileExist(bodyPath)
                ? engine::Sprite::create()
                : engine::Sprite::create(bodyPath);
    mBody->setName(BODY_NAME);
    // The bottom of the picture sits at this node's origin, so the aiming lean turns about the
    // feet and the label's negative y puts it beneath them.
    mBody->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    addChild(mBody);
    const engine::Size bodySize = mBody->getContentSize();
    for (const FigureKey& figure : figures) {
        if (!isSafeId(figure.getType()) || !isSafeId(figure.getId())) {
            continue;
        }
        const std::string path = GameResManager::getAbsPath(
            std::string(PET_DIR) + FIGURE_DIR + figure.getType() + "/" + figure.getId() + PICTURE_SUFFIX);
        if (!engine::FileUtils::getInstance()->isFileExist(path)) {
            continue;
        }
        auto* dress = engine::Sprite::create(path);
        // Child positions count from the body's lower left corner, so half its size is the middle.
        // As children, the dresses follow the body's movements.
        dress->setPosition(bodySize.width / 2, bodySize.height / 2);
        mBody->addChild(dress);
    }
    std::string levelText = LEVEL_PREFIX;
    levelText += std::to_string(level);
    auto* label =
        engine::Label::createWithSystemFont(levelText, tivoro::UiAssets::SYSTEM_FONT, LEVEL_FONT_SIZE);
    label->setName(LEVEL_NAME);
    label->setPosition(0.0f, LEVEL_Y);
    addChild(label);
    play(STAND);
    return true;
}

// Gives 0 for actions without a timed look, such as STAND.
float GamePet::actionToSecond(int action) {
    switch (action) {
    case AIM:
        return AIM_SECONDS;
    case HURT:
    case JUMP:
    case DIZZY:
    case MISS:
    case SHOCK:
        return HIT_SECONDS;
    case PRETEND_DEATH:
        return PRETEND_DEATH_SECONDS;
    default:
        return 0.0f;
    }
}

void GamePet::play(Action action) {
    mAction = action;
    // Stopping an action leaves the body wherever it had got to, and the moves are relative, so
    // position and rotation are reset before the next one. Stopping also drops the old closing
    // callback, which would otherwise set STAND over the new action.
    mBody->stopAllActionsByTag(ACTION_TAG);
    mBody->setPosition(engine::Vec2::ZERO);
    mBody->setRotation(0.0f);
    const float seconds = actionToSecond(action);
    engine::FiniteTimeAction* look = nullptr;
    switch (action) {
    case AIM:
        look = engine::RotateTo::create(seconds, AIM_LEAN_DEGREES);
        break;
    case HURT:
    case SHOCK:
        look = engine::MoveBy::create(seconds, engine::Vec2(0.0f, HURT_DROP));
        break;
    case JUMP:
    case MISS:
        look = engine::JumpBy::create(seconds, engine::Vec2::ZERO, JUMP_HEIGHT, 1);
        break;
    case DIZZY:
    case PRETEND_DEATH:
        // Half the time goes to each direction: for DIZZY 0.4 seconds to the right and 0.4 back.
        look = engine::Sequence::create(engine::MoveBy::create(seconds / 2, engine::Vec2(SHAKE, 0.0f)),
                                        engine::MoveBy::create(seconds / 2, engine::Vec2(-SHAKE, 0.0f)),
                                        nullptr);
        break;
    default:
        return;
    }
    // Aiming is held until the throw; the hits stand again by themselves.
    engine::Action* run = action == AIM ? static_cast<engine::Action*>(look)
                                        : engine::Sequence::create(look, engine::CallFunc::create([this]() {
                                                                       // HURT and SHOCK end 12 below their start, so the
                                                                       // body has to be lifted back here.
                                                                       mBody->setPosition(engine::Vec2::ZERO);
                                                                       mAction = STAND;
                                                                   }),
                                                                   nullptr);
    // The tag goes on the whole sequence, so the next play call stops the movement and its
    // callback together.
    run->setTag(ACTION_TAG);
    mBody->runAction(run);
}

void GamePet::setFacingRight(bool right) {
    mFacingRight = right;
    // The pictures face left.
    mBody->setFlippedX(right);
}

} // namespace game
