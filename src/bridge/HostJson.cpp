/*
 * Reads members of host JSON without trusting their presence or type. The typed readers go through
 * find, so they share its handling of missing members and non-objects.
 */
#include "bridge/HostJson.h"

namespace hostjson {

const rapidjson::Value* find(const rapidjson::Value& object, const char* name)
{
    // FindMember may only be called on an object, so other values stop here.
    if (!object.IsObject()) {
        return nullptr;
    }
    auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

bool has(const rapidjson::Value& object, const char* name)
{
    // A member holding JSON null counts as present.
    return find(object, name) != nullptr;
}

bool readString(const rapidjson::Value& object, const char* name, std::string& out)
{
    const rapidjson::Value* value = find(object, name);
    if (value == nullptr || !value->IsString()) {
        return false;
    }
    // The explicit length keeps text after an embedded zero character.
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

std::string_view view(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = find(object, name);
    if (value == nullptr || !value->IsString()) {
        return {};
    }
    // Nothing is copied, so the view must not outlive the value.
    return {value->GetString(), value->GetStringLength()};
}

std::string stringOr(const rapidjson::Value& object, const char* name, const std::string& fallback)
{
    std::string out;
    // An empty string that is present wins over the fallback.
    return readString(object, name, out) ? out : fallback;
}

void parse(rapidjson::Document& document, const std::string& text)
{
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
}

} // namespace hostjson
