#pragma once

#include "actors/CoordinateGridConvertor.h"
#include "actors/GridMap.h"

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <functional>
#include <string>
#include <vector>

namespace tivoro {
class Button;
}
namespace engine::ui {
class Button;
}

// A character of the town who stands or strolls on the floor grid, does something now and then and
// speaks when tapped. The grid and its convertor belong to the map; the character only reads them.
// Frame thread only.
class Npc : public engine::Node {
public:
    using ArriveCallback = std::function<void(Npc*)>;

    static constexpr float DEFAULT_DISTANCE_TO_SECOND_FACTOR = 1.0f / 512.0f;
    static constexpr float FIRST_TIMER = 20.0f;
    // Draws of the first and of every later wait: (rand % 50 + 10) seconds, later a quarter of it.
    static constexpr long WAIT_DRAW_RANGE = 50;
    static constexpr long WAIT_DRAW_BASE = 10;
    static constexpr long LATER_WAIT_DIVISOR = 4;
    static constexpr float WALK_SECONDS = 10.0f;
    static constexpr size_t WALK_POINTS = 6;
    static constexpr int NEAR_DRAWS = 1024;
    static constexpr float NEAR_DISTANCE = 500.0f;
    static constexpr float MIN_SEGMENT = 10.0f;
    static constexpr float FACING_EPSILON = 1.1920929e-07f;
    static const engine::Vec2 CLICK_AREA_POSITION;
    static const engine::Size CLICK_AREA_SIZE;
    static const engine::Vec2 NAME_HOLDER_POSITION;
    static const engine::Vec2 MESSAGE_HOLDER_POSITION;
    static constexpr int NAME_HOLDER_Z = 2;
    static constexpr int NAME_FONT_SIZE = 35;
    static const engine::Color3B NAME_COLOR;
    static constexpr const char* RANDOM_ACTION_KEY = "Npc::updateTimeForRandomAction";

    ~Npc() override;
    bool init() override;
    // Keeps the bubble and the name readable when the character is mirrored.
    void update(float dt) override;

    virtual void setup(GridMap* gridMap, CoordinateGridConvertor* convertor);
    virtual bool isSetup();
    virtual bool isFacingLeft();
    virtual void setFaceLeft(bool faceLeft);
    virtual void playWalk() {}
    virtual void playStand() {}
    virtual void playRandomAction() {}
    virtual void setDistanceToSecondFactor(float factor) { mDistanceToSecondFactor = factor; }
    virtual float getDistanceToSecondFactor() { return mDistanceToSecondFactor; }
    virtual std::string getRandomWords() { return ""; }
    virtual void setMessage(const std::string& /*text*/) {}
    virtual GridMap::Grid getNearRandomFreeGrid();
    virtual void updateTimeForRandomAction(float dt);
    virtual void timeToDoRandomAction();

    engine::Vec2 gridToPoint(const GridMap::Grid& grid);
    GridMap::Grid pointToGrid(const engine::Vec2& point);
    std::vector<engine::Vec2> searchPath(const GridMap::Grid& start, const GridMap::Grid& goal);
    void move(const std::vector<engine::Vec2>& points, ArriveCallback onArrive);
    void setRoleName(const std::string& name);
    void setBubbleScale(float scale);
    void hideMessage() { setMessage(""); }

    float getRandomActionTimer() const { return mRandomActionTimer; }
    engine::Node* getNameHolder() const { return mNameHolder; }
    engine::ui::Button* getMessageHolder() const { return mMessageHolder; }
    tivoro::Button* getClickArea() const { return mClickArea; }

protected:
    Npc();

    // A draw of rand % range, through the engine's random seam.
    static long draw(long range);
    // Up to NEAR_DRAWS cells near the character with the status; the last one drawn when none fits.
    GridMap::Grid drawNearGrid(GridMap::GridStatus status);
    // The tap: hides a shown bubble, or stands and says something.
    void onClicked();

    float mRandomActionTimer = FIRST_TIMER;
    float mDistanceToSecondFactor = DEFAULT_DISTANCE_TO_SECOND_FACTOR;
    GridMap* mGridMap = nullptr;
    CoordinateGridConvertor* mConvertor = nullptr;
    tivoro::Button* mClickArea = nullptr;
    bool mFlag = false;
    engine::ui::Button* mMessageHolder = nullptr;
    engine::Node* mNameHolder = nullptr;
};
