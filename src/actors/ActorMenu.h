#pragma once

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <string>

namespace tivoro {
class MenuList;
}

// What the person and pet menus share: a hidden menu list in this node, opened on a cloud beside an actor
// and closed as soon as the actor moves. A derived menu says where its actor stands and fills the list.
// Frame thread only.
class ActorMenu : public engine::Node {
public:
    static constexpr float DEFAULT_REFERENCE_LINE_X = 540.0f;
    static constexpr const char* CLOUD_FOLDER = "person/menu/";
    static constexpr const char* RIGHT_CLOUD = "rightCloud.png";
    static constexpr const char* LEFT_CLOUD = "leftCloud.png";
    static constexpr const char* RIGHT_END_CLOUD = "rightEndCloud.png";
    static constexpr const char* LEFT_END_CLOUD = "leftEndCloud.png";

    bool init() override;
    // Closes the menu when the actor has moved since the last frame.
    void update(float seconds) override;

    virtual bool isMenuOpened() const;
    tivoro::MenuList* getMenuList() const { return mMenuList; }

protected:
    // The list changes sides at the reference line x, in the menu's parent space.
    explicit ActorMenu(float referenceLineX = DEFAULT_REFERENCE_LINE_X) : mReferenceLineX(referenceLineX) {}

    // The actor's position in its parent; (0, 0) without an actor.
    virtual engine::Vec2 getActorPoint() const = 0;
    // Whether the actor counts as moved between two frames: by default, any difference.
    virtual bool hasMoved(const engine::Vec2& from, const engine::Vec2& to) const;
    // What a move does; by default it hides the list.
    virtual void onActorMoved();

    void hideList();
    // Follows the actor from where it stands now.
    void followActor() { mLastActorPoint = getActorPoint(); }
    // Places the menu at the point, mirrors the list with the menu and clears it; the mirror sign.
    float prepareList(const engine::Vec2& point);
    // Opens the list at the point on the cloud that faces the middle of the screen: left of the reference
    // line the right cloud at (rightX, y), else the left cloud at (leftX, y); x mirrored with the menu.
    void openCloudBeside(const engine::Vec2& point, const std::string& rightCloud,
                         const std::string& leftCloud, float rightX, float leftX, float y);
    bool isLeftOfReferenceLine(const engine::Vec2& point) const { return point.x < mReferenceLineX; }
    static std::string cloudFile(const std::string& name);

private:
    tivoro::MenuList* mMenuList = nullptr;
    engine::Vec2 mLastActorPoint;
    float mReferenceLineX;
};
