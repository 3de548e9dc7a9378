#pragma once

#include <rapidjson/document.h>

#include <string>

namespace tivoro {

// A named element of a screen that the host configures with a JSON object of attributes.
class Component {
public:
    virtual ~Component() = default;

    // Applies the members in order: texts to setAttr(name, text), objects to
    // setAttr(name, value). Any other member type, or the first refused member, stops the
    // walk with false; later members are not applied. True when every member was taken.
    virtual bool setAttrs(const rapidjson::Value& attrs);
    // False in the base: it knows no attribute.
    virtual bool setAttr(const std::string& name, const std::string& value);
    virtual bool setAttr(const std::string& name, const rapidjson::Value& value);
};

} // namespace tivoro
