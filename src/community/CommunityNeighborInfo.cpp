/*
 * Turns the host's JSON array of neighbour couples into records, tolerating bad entries instead of
 * failing as a whole. parseList walks the array and leaves lists of figure keys to readKeys and
 * each partner to readPerson, which itself uses readKeys. Missing members become defaults, so a
 * record in the result does not prove that its members were sent.
 */
#include "community/CommunityNeighborInfo.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"

#include <engine/Log.h>

namespace {

// A given owner is put on every key, as for estates; with null each element names its own through
// SEX. The limit counts keys kept, so elements that are no objects take up no room.
std::vector<FigureKey> readKeys(const rapidjson::Value& object, const char* member, const char* owner) {
    std::vector<FigureKey> keys;
    const rapidjson::Value* list = JsonReader::findArray(object, member);
    if (list == nullptr) {
        return keys;
    }
    for (const rapidjson::Value& element : list->GetArray()) {
        if (!element.IsObject() || keys.size() >= CommunityNeighborInfo::MAX_FIGURES) {
            continue;
        }
        const std::string keyOwner =
            owner != nullptr ? owner : JsonReader::stringOr(element, CommunityNeighborInfo::SEX, "");
        keys.emplace_back(keyOwner, JsonReader::stringOr(element, CommunityNeighborInfo::TYPE, ""),
                          JsonReader::stringOr(element, CommunityNeighborInfo::ID, ""));
    }
    return keys;
}

CommunityNeighborInfo::PersonInfo readPerson(const rapidjson::Value& neighbor, const char* member,
                                             int isBoy) {
    CommunityNeighborInfo::PersonInfo person;
    person.isBoy = isBoy;
    const rapidjson::Value& entry = JsonReader::objectOr(neighbor, member);
    person.scene = JsonReader::stringOr(entry, CommunityNeighborInfo::SCENE, "");
    person.name = JsonReader::stringOr(entry, CommunityNeighborInfo::NAME, "");
    person.figures = readKeys(entry, CommunityNeighborInfo::FIGURES, nullptr);
    return person;
}

} // namespace

std::vector<CommunityNeighborInfo> CommunityNeighborInfo::parseList(const rapidjson::Value& neighbors) {
    std::vector<CommunityNeighborInfo> list;
    if (!neighbors.IsArray()) {
        return list;
    }
    for (const rapidjson::Value& element : neighbors.GetArray()) {
        if (!element.IsObject()) {
            continue;
        }
        // Checked only when another object turns up, so exactly ten objects followed by other
        // values end without the log line.
        if (list.size() == MAX_NEIGHBORS) {
            engine::log(LIST_CUT_LOG, list.size(), static_cast<size_t>(neighbors.Size()));
            break;
        }
        CommunityNeighborInfo info;
        info.serialNum = stringToInt(JsonReader::stringOr(element, SERIAL_NUM, ""));
        info.neighborId = stringToInt(JsonReader::stringOr(element, NEIGHBOR_ID, ""));
        info.estates = readKeys(element, ESTATES, ESTATE_OWNER);
        info.boy = readPerson(element, BOY, 1);
        info.girl = readPerson(element, GIRL, 0);
        list.push_back(std::move(info));
    }
    return list;
}
