/*
 * Runs a townsperson from three sources: a timer that starts strolls, taps on a button with a
 * transparent picture, and a per-frame update that keeps name and bubble unmirrored. When the
 * timer runs out, a near cell is drawn, the grid's path to it becomes a list of points, and move()
 * plays them as one action sequence that ends in playRandomAction(). A new walk, or a tap that
 * opens the bubble, stops the running actions first. init() must have built the holders before a
 * name, a scale or a message is set, and without setup() no walk begins.
 */
#include "community/Npc.h"

#include "community/CommunityFiles.h"
#include "ui/Button.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/Label.h>
#include <engine/ui/Button.h>

#include <cmath>

const engine::Vec2 Npc::CLICK_AREA_POSITION{-10.0f, 198.0f};
const engine::Size Npc::CLICK_AREA_SIZE{200.0f, 424.0f};
const engine::Vec2 Npc::NAME_HOLDER_POSITION{0.0f, -65.0f};
const engine::Vec2 Npc::MESSAGE_HOLDER_POSITION{0.0f, 450.0f};
const engine::Color3B Npc::NAME_COLOR{106, 79, 61};

namespace {

// The two plates under the feet that carry the name.
struct Plate {
    engine::Vec2 position;
    engine::Size size;
};
constexpr Plate PLATES[] = {{{-10.0f, -30.0f}, {140.0f, 30.0f}}, {{-10.0f, -60.0f}, {60.0f, 30.0f}}};

} // namespace

// Replaces the FIRST_TIMER initialiser: a draw of 0 gives a first wait of 10 seconds, a draw of 49
// gives 59.
Npc::Npc() {
    mRandomActionTimer = static_cast<float>(draw(WAIT_DRAW_RANGE) + WAIT_DRAW_BASE);
}

// The scheduled lambda holds a bare this, so it must not stay scheduled once the object is gone.
Npc::~Npc() {
    unschedule(RANDOM_ACTION_KEY);
    unscheduleUpdate();
}

// The range must not be zero, as the remainder would be undefined; drawNearGrid() checks the
// grid's sides before it draws for this reason.
long Npc::draw(long range) {
    return engine::Random::next() % range;
}

bool Npc::init() {
    if (!engine::Node::init()) {
        return false;
    }
    const std::string transparent = CommunityFiles::asset(CommunityFiles::TRANSPARENT);
    mClickArea = tivoro::Button::create();
    mClickArea->loadTextureNormal(transparent);
    mClickArea->setScale9Enabled(true);
    mClickArea->setContentSize(CLICK_AREA_SIZE);
    mClickArea->setPosition(CLICK_AREA_POSITION);
    mClickArea->addClickEventListener([this](engine::Ref*) { onClicked(); });
    addChild(mClickArea);
    for (const Plate& plate : PLATES) {
        auto* button = engine::ui::Button::create(transparent);
        button->setPosition(plate.position);
        tivoro::scaleToSize(button, plate.size);
        addChild(button);
    }
    mNameHolder = engine::Node::create();
    mNameHolder->setPosition(NAME_HOLDER_POSITION);
    addChild(mNameHolder, NAME_HOLDER_Z);
    mFlag = false;
    mMessageHolder = engine::ui::Button::create(transparent);
    mMessageHolder->setPosition(MESSAGE_HOLDER_POSITION);
    // Starts hidden because onClicked() takes a visible holder to mean that a message is showing.
    mMessageHolder->setVisible(false);
    mMessageHolder->setSwallowTouches(true);
    mMessageHolder->setAnchorPoint({0.5f, 0.0f});
    addChild(mMessageHolder, NAME_HOLDER_Z + 1);
    schedule([this](float dt) { updateTimeForRandomAction(dt); }, RANDOM_ACTION_KEY);
    scheduleUpdate();
    return true;
}

// Mirroring the character with a negative x scale mirrors its children too. Giving the holders the
// same sign cancels that: -1 times -0.8 draws them at 0.8. fabs() keeps their size and stops the
// sign from flipping back on the next frame.
void Npc::update(float /*dt*/) {
    const float scaleX = getScaleX();
    const float sign = scaleX < 0.0f ? -1.0f : 1.0f;
    for (engine::Node* holder : {static_cast<engine::Node*>(mMessageHolder), mNameHolder}) {
        if (holder != nullptr) {
            holder->setScaleX(sign * std::fabs(holder->getScaleX()));
        }
    }
}

void Npc::setup(GridMap* gridMap, CoordinateGridConvertor* convertor) {
    mGridMap = gridMap;
    mConvertor = convertor;
}

bool Npc::isSetup() {
    return mGridMap != nullptr && mConvertor != nullptr;
}

bool Npc::isFacingLeft() {
    return getScaleX() < 0.0f;
}

void Npc::setFaceLeft(bool faceLeft) {
    if (isFacingLeft() != faceLeft) {
        setScaleX(-getScaleX());
    }
}

engine::Vec2 Npc::gridToPoint(const GridMap::Grid& grid) {
    return mConvertor != nullptr ? mConvertor->gridToPoint(grid) : engine::Vec2();
}

GridMap::Grid Npc::pointToGrid(const engine::Vec2& point) {
    return mConvertor != nullptr ? mConvertor->pointToGrid(point) : GridMap::Grid(0, 0);
}

// Without a grid the list is empty, and move() then does nothing at all, not even the callback,
// since isSetup() fails as well.
std::vector<engine::Vec2> Npc::searchPath(const GridMap::Grid& start, const GridMap::Grid& goal) {
    std::vector<engine::Vec2> points;
    if (mGridMap == nullptr) {
        return points;
    }
    for (const GridMap::Grid& cell : mGridMap->searchPath(start, goal)) {
        points.push_back(gridToPoint(cell));
    }
    return points;
}

// Each draw picks a column and a row on their own; a cell that is invalid, has another status or
// lies more than 500 points away costs one of the 1024 tries. The cell returned after the last
// miss has not passed these tests, so a caller can't take the result as proof of the status.
GridMap::Grid Npc::drawNearGrid(GridMap::GridStatus status) {
    if (!isSetup() || mGridMap->getWidth() <= 0 || mGridMap->getHeight() <= 0) {
        return GridMap::Grid(0, 0);
    }
    GridMap::Grid cell(0, 0);
    for (int i = 0; i < NEAR_DRAWS; ++i) {
        cell = GridMap::Grid(static_cast<int>(draw(mGridMap->getWidth())),
                             static_cast<int>(draw(mGridMap->getHeight())));
        if (mGridMap->validGrid(cell) && mGridMap->getGridStatus(cell) == status &&
            gridToPoint(cell).distance(getPosition()) <= NEAR_DISTANCE) {
            return cell;
        }
    }
    return cell;
}

GridMap::Grid Npc::getNearRandomFreeGrid() {
    return drawNearGrid(GridMap::FREE);
}

// The call that brings the timer to zero or below only subtracts; the action follows on the next
// call.
void Npc::updateTimeForRandomAction(float dt) {
    if (mRandomActionTimer > 0.0f) {
        mRandomActionTimer -= dt;
        return;
    }
    // Long division drops the fraction before the cast: draws of 0 and 49 give 10 / 4 = 2 and 59 /
    // 4 = 14 seconds. The timer is set before the action runs because the action adds the walking
    // time to it.
    mRandomActionTimer = static_cast<float>((draw(WAIT_DRAW_RANGE) + WAIT_DRAW_BASE) / LATER_WAIT_DIVISOR);
    timeToDoRandomAction();
}

void Npc::timeToDoRandomAction() {
    if (!isSetup()) {
        return;
    }
    hideMessage();
    const GridMap::Grid start = pointToGrid(getPosition());
    const GridMap::Grid goal = getNearRandomFreeGrid();
    std::vector<engine::Vec2> points = searchPath(start, goal);
    // move() uses the first point only as a start, so six points make at most five legs.
    if (points.size() > WALK_POINTS) {
        points.resize(WALK_POINTS);
    }
    // Time for the walk itself, so that the next action is less likely to cut it short: a wait of
    // 2 seconds becomes 12.
    mRandomActionTimer += WALK_SECONDS;
    move(points, [](Npc* npc) { npc->playRandomAction(); });
}

// onArrive runs after the last leg, or at once when there are fewer than two points. A walk
// stopped midway never calls it, as the call is itself a step of the sequence.
void Npc::move(const std::vector<engine::Vec2>& points, ArriveCallback onArrive) {
    if (!isSetup()) {
        return;
    }
    stopAllActions();
    if (points.size() < 2) {
        if (onArrive) {
            onArrive(this);
        }
        return;
    }
    playWalk();
    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2& a = points[i - 1];
        const engine::Vec2& b = points[i];
        const float distance = a.distance(b);
        if (distance < MIN_SEGMENT) {
            continue;
        }
        // The turn is queued as a step, so the character faces each leg when that leg begins and
        // not while the list is built. A leg straight up or down leaves the facing as it was.
        if (b.x - a.x > FACING_EPSILON) {
            steps.push_back(engine::CallFunc::create([this] { setFaceLeft(false); }));
        } else if (b.x - a.x < -FACING_EPSILON) {
            steps.push_back(engine::CallFunc::create([this] { setFaceLeft(true); }));
        }
        // The duration grows with the length, which keeps the speed even: 256 points at the
        // default factor of 1/512 take half a second.
        steps.push_back(engine::MoveTo::create(distance * mDistanceToSecondFactor, b));
    }
    // Pushed even when all legs were too short, so the sequence is never empty and arrival is
    // still reported.
    steps.push_back(engine::CallFunc::create([this, onArrive] {
        if (onArrive) {
            onArrive(this);
        }
    }));
    runAction(engine::Sequence::create(steps));
}

void Npc::setRoleName(const std::string& name) {
    mNameHolder->removeAllChildren();
    mNameHolder->setVisible(true);
    auto* label = engine::Label::createWithSystemFont(name, tivoro::UiAssets::SYSTEM_FONT, NAME_FONT_SIZE);
    label->setTextColor(engine::Color4B(NAME_COLOR.r, NAME_COLOR.g, NAME_COLOR.b, 255));
    mNameHolder->addChild(label);
}

// setScale() overwrites the sign of the x scale, so update() runs at once to put it back on a
// mirrored character instead of leaving the text reversed until the next frame.
void Npc::setBubbleScale(float scale) {
    mMessageHolder->setScale(scale);
    mNameHolder->setScale(scale);
    update(0.0f);
}

void Npc::onClicked() {
    if (mMessageHolder->isVisible()) {
        hideMessage();
        return;
    }
    // This also drops a walk's arrival step, so playRandomAction() does not start over the spoken
    // words.
    stopAllActions();
    playStand();
    setMessage(getRandomWords());
}
