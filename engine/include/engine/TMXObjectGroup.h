#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <engine/Value.h>

#include <string>

namespace engine {

// A map's object layer. Each object is a ValueMap holding "id", "name", "type", "x", "y", "width",
// "height" (and "gid", "rotation", "points" or "polylinePoints" when the file has them) with the
// object's own properties merged in. "x" and "y" are in the map node's space (y up): the lower left of
// a rectangle, the bottom of a tile object; polygon points are relative to (x, y), y up, as written.
// On isometric maps (x, y) is the object's position in the file (a rectangle's top corner) projected
// onto the map; sizes and points stay as written.
class TMXObjectGroup : public Ref {
public:
    static TMXObjectGroup* create();

    const std::string& getGroupName() const { return mGroupName; }
    void setGroupName(const std::string& name) { mGroupName = name; }
    const Vec2& getPositionOffset() const { return mPositionOffset; }
    void setPositionOffset(const Vec2& offset) { mPositionOffset = offset; }
    const ValueMap& getProperties() const { return mProperties; }
    ValueMap& getProperties() { return mProperties; }
    // Value() when the group has no property of that name.
    Value getProperty(const std::string& name) const;
    // The first object of that name; an empty map when there is none.
    ValueMap getObject(const std::string& name) const;
    const ValueVector& getObjects() const { return mObjects; }
    ValueVector& getObjects() { return mObjects; }

private:
    friend class engine::Creation;
    TMXObjectGroup() = default;

    std::string mGroupName;
    Vec2 mPositionOffset;
    ValueMap mProperties;
    ValueVector mObjects;
};

} // namespace engine
