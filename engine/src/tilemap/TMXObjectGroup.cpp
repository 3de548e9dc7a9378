/*
 * Implements lookups by name over an object group's properties and objects, returning copies.
 */
#include <engine/TMXObjectGroup.h>

#include <engine/Create.h>

namespace engine {

TMXObjectGroup* TMXObjectGroup::create() {
    return engine::create<TMXObjectGroup>();
}

Value TMXObjectGroup::getProperty(const std::string& name) const {
    const auto found = mProperties.find(name);
    return found == mProperties.end() ? Value() : found->second;
}

// The first object with the name wins. Objects without a "name" entry are skipped, even when the
// name asked for is empty; no match gives an empty map.
ValueMap TMXObjectGroup::getObject(const std::string& name) const {
    for (const Value& object : mObjects) {
        const ValueMap& entry = object.asValueMap();
        const auto found = entry.find("name");
        if (found != entry.end() && found->second.asString() == name) {
            return entry;
        }
    }
    return ValueMap();
}

} // namespace engine
