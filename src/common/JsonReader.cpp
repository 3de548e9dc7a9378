/*
 * Reads JSON members without trusting their presence or type. All lookups go through find, and the
 * typed readers add their own type check, so a wrong type ends the same way as a missing member.
 * Results other than copied strings point into the value read and are valid only as long as it is.
 */
#include "common/JsonReader.h"

const rapidjson::Value* JsonReader::find(const rapidjson::Value& object, const char* name) {
    // FindMember may only be called on an object; this check lets callers pass any value, such as
    // an array element of unknown type.
    if (!object.IsObject()) {
        return nullptr;
    }
    auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

bool JsonReader::has(const rapidjson::Value& object, const char* name) {
    // A member whose value is null counts as present.
    return find(object, name) != nullptr;
}

bool JsonReader::readString(const rapidjson::Value& object, const char* name, std::string& out) {
    const rapidjson::Value* value = find(object, name);
    if (value == nullptr || !value->IsString()) {
        return false;
    }
    // The explicit length keeps characters after an embedded NUL.
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

std::string JsonReader::stringOr(const rapidjson::Value& object, const char* name,
                                 const std::string& fallback) {
    std::string out;
    return readString(object, name, out) ? out : fallback;
}

std::string_view JsonReader::view(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = find(object, name);
    if (value == nullptr || !value->IsString()) {
        return {};
    }
    // No copy is made, and an empty string member looks the same as a missing one; readString
    // tells them apart.
    return {value->GetString(), value->GetStringLength()};
}

const rapidjson::Value* JsonReader::findArray(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = find(object, name);
    return value != nullptr && value->IsArray() ? value : nullptr;
}

const rapidjson::Value* JsonReader::findObject(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = find(object, name);
    return value != nullptr && value->IsObject() ? value : nullptr;
}

const rapidjson::Value& JsonReader::objectOr(const rapidjson::Value& object, const char* name) {
    // Static, so the returned reference stays valid after the call, and reads from it simply find
    // nothing.
    static const rapidjson::Value empty(rapidjson::kObjectType);
    const rapidjson::Value* value = findObject(object, name);
    return value != nullptr ? *value : empty;
}

void JsonReader::parse(rapidjson::Document& document, std::string_view text) {
    // The length is passed along because a string_view need not end in NUL. Any earlier parse
    // error in the document is replaced by this parse's result.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
}
