/*
 * Walks a JSON object and hands its members to the setAttr overload that fits their type, which
 * derived components override for the names they know.
 */
#include "ui/Component.h"

namespace tivoro {

bool Component::setAttrs(const rapidjson::Value& attrs) {
    if (!attrs.IsObject()) {
        return false;
    }
    // Members taken before a refusal stay applied, as nothing is rolled back. An empty object
    // succeeds.
    for (const auto& member : attrs.GetObject()) {
        // The explicit length keeps names that contain a null character whole.
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        bool taken = false;
        if (member.value.IsString()) {
            taken = setAttr(name, std::string(member.value.GetString(), member.value.GetStringLength()));
        } else if (member.value.IsObject()) {
            taken = setAttr(name, member.value);
        }
        if (!taken) {
            return false;
        }
    }
    return true;
}

bool Component::setAttr(const std::string& name, const std::string& value) {
    return false;
}

bool Component::setAttr(const std::string& name, const rapidjson::Value& value) {
    return false;
}

} // namespace tivoro
