/*
 * Turns the host's JSON lists of capsule machines and their prizes into sorted value records.
 * GashaponEgg::parseList builds one machine per array element through GashaponEgg::fromJson, which
 * hands the nested prize list on to GashaponAward::parseList, so one call yields the whole tree.
 * Both list parsers empty their output first and sort last through operator<, which compares
 * priority for machines and seq for prizes. Picture paths are resolved while parsing, so a record
 * keeps whatever path was found at that moment.
 */
#include "shops/GashaponRecords.h"

#include "actors/FigureResourceManager.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"

#include <algorithm>
#include <utility>

namespace {

int readInt(const rapidjson::Value& object, const char* name) {
    return stringToInt(std::string(JsonReader::view(object, name)));
}

std::string readText(const rapidjson::Value& object, const char* name) {
    return JsonReader::stringOr(object, name);
}

} // namespace

GashaponAward::GashaponAward(int seq, std::string awardId, std::string name, int number, std::string rareness,
                             std::string type, std::string picturePath, Furniture::Key furnitureKey,
                             FigureKey figureKey)
    : seq(seq), awardId(std::move(awardId)), name(std::move(name)), number(number),
      rareness(std::move(rareness)), type(std::move(type)), picturePath(std::move(picturePath)),
      furnitureKey(std::move(furnitureKey)), figureKey(std::move(figureKey)) {}

// Machine "7" and prize "12" give "gashapon/7/12.png", which constructPath then resolves.
std::string GashaponAward::picturePathOf(const std::string& eggId, const std::string& awardId) {
    std::string path = GashaponEgg::FOLDER;
    path += eggId;
    path += "/";
    path += awardId;
    path += ".png";
    return FigureResourceManager::getInstance()->constructPath(path);
}

// At most one of the two keys is filled, chosen by the prize's type; the other keeps its default,
// and an unknown type leaves both at their defaults. TYPE and ITEM_TYPE are the same text, but the
// first is read from the prize and the second from its nested ITEM.
GashaponAward GashaponAward::fromJson(const rapidjson::Value& element, const std::string& eggId) {
    const std::string awardId = readText(element, AWARD_ID);
    const std::string type = readText(element, TYPE);
    const rapidjson::Value& item = JsonReader::objectOr(element, ITEM);
    const std::string itemType = readText(item, ITEM_TYPE);
    Furniture::Key furnitureKey;
    FigureKey figureKey;
    if (type == TYPE_FURNITURE) {
        furnitureKey = Furniture::Key(Furniture::Key::INVALID_ROOM, itemType, readText(item, ITEM_ID));
    } else if (type == TYPE_CLOTHING) {
        // The third key part of clothing comes from the item's NAME, while the other three types
        // take it from ID.
        figureKey = FigureKey(readText(item, ITEM_SEX), itemType, readText(item, ITEM_NAME));
    } else if (type == TYPE_PET_DRESS) {
        figureKey = FigureKey(readText(item, ITEM_SPECIES), itemType, readText(item, ITEM_ID));
    } else if (type == TYPE_HOUSE) {
        // No owner is read for a house; the constant ESTATE_OWNER takes that place in the key.
        figureKey = FigureKey(ESTATE_OWNER, itemType, readText(item, ITEM_ID));
    }
    return GashaponAward(readInt(element, SEQ), awardId, readText(element, NAME), readInt(element, NUMBER),
                         readText(element, RARENESS), type, picturePathOf(eggId, awardId), furnitureKey,
                         figureKey);
}

void GashaponAward::parseList(const rapidjson::Value& list, std::vector<GashaponAward>& out,
                              const std::string& eggId) {
    // Cleared before the array check, so a malformed list leaves no prizes of an earlier call
    // behind.
    out.clear();
    if (!list.IsArray()) {
        return;
    }
    for (const rapidjson::Value& element : list.GetArray()) {
        out.push_back(fromJson(element, eggId));
    }
    std::sort(out.begin(), out.end());
}

std::string GashaponEgg::filePathOf(const std::string& eggId, const char* file) {
    std::string path = FOLDER;
    path += eggId;
    path += file;
    return FigureResourceManager::getInstance()->constructPath(path);
}

GashaponEgg GashaponEgg::fromJson(const rapidjson::Value& element) {
    GashaponEgg egg;
    egg.priority = readInt(element, PRIORITY);
    egg.eggId = readText(element, EGG_ID);
    egg.name = readText(element, NAME);
    egg.eggTag = readText(element, EGG_TAG);
    egg.hasTwisted = JsonReader::view(element, HAS_TWISTED) == TRUE_TEXT;
    // eggId must already be read here, because both paths and the prize pictures below are built
    // from it.
    egg.posterPath = filePathOf(egg.eggId, POSTER_FILE);
    egg.backgroundPath = filePathOf(egg.eggId, BACKGROUND_FILE);
    egg.backgroundColor = colorFromHexString(readText(element, BACKGROUND_COLOR));
    egg.ownBgColor = colorFromHexString(readText(element, OWNBG_COLOR));
    egg.ownTextColor = colorFromHexString(readText(element, OWNTEXT_COLOR));
    // Any text other than "diamond", a missing one included, counts as CANDY.
    egg.balanceType = JsonReader::view(element, BALANCE_TYPE) == DIAMOND_TEXT ? DIAMOND : CANDY;
    egg.currentPrice = readInt(element, CURRENT_PRICE);
    egg.listPrice = readInt(element, ORIGINAL_PRICE);
    egg.firstPrice = readInt(element, FIRST_PRICE);
    egg.againPrice = readInt(element, AGAIN_PRICE);
    egg.tenTimesPrice = readInt(element, TENTIMES_PRICE);
    egg.tenTimesAgainPrice = readInt(element, TENTIMESAGAIN_PRICE);
    egg.isHot = JsonReader::view(element, IS_HOT) == TRUE_TEXT;
    egg.hotPriority = readInt(element, HOT_PRIORITY);
    if (const rapidjson::Value* awards = JsonReader::find(element, AWARD_LIST)) {
        GashaponAward::parseList(*awards, egg.awardList, egg.eggId);
    }
    return egg;
}

void GashaponEgg::parseList(const rapidjson::Value& list, std::vector<GashaponEgg>& out) {
    out.clear();
    if (!list.IsArray()) {
        return;
    }
    for (const rapidjson::Value& element : list.GetArray()) {
        out.push_back(fromJson(element));
    }
    std::sort(out.begin(), out.end());
    // operator< puts the lowest priority first, so the sorted list is turned round: 1, 3, 2
    // becomes 1, 2, 3 and then 3, 2, 1.
    std::reverse(out.begin(), out.end());
}

int GashaponEgg::collectedPercentage() const {
    // Also keeps the division below from dividing by zero.
    if (awardList.empty()) {
        return 0;
    }
    // Counts different prizes, not copies: five copies of one prize add one.
    const auto owned = std::count_if(awardList.begin(), awardList.end(),
                                     [](const GashaponAward& award) { return award.number > 0; });
    // Multiplied before dividing, since owned / size alone would truncate to 0 for any incomplete
    // set. Two of three prizes give 200 / 3 = 66.
    return static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(owned) * 100 / static_cast<int64_t>(awardList.size()), 100));
}
