#pragma once

#include "actors/FigureKey.h"
#include "actors/FurnitureKey.h"

#include <engine/Geometry.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// One prize of a capsule machine as the host lists it. Every host value is a string: a missing member
// or one of another type reads as an empty text (so numbers read as 0).
struct GashaponAward {
    static constexpr const char* SEQ = "SEQ";
    static constexpr const char* AWARD_ID = "AWARD_ID";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* NUMBER = "NUMBER";
    static constexpr const char* RARENESS = "RARENESS";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* ITEM = "ITEM";
    static constexpr const char* ITEM_TYPE = "TYPE";
    static constexpr const char* ITEM_ID = "ID";
    static constexpr const char* ITEM_NAME = "NAME";
    static constexpr const char* ITEM_SEX = "SEX";
    static constexpr const char* ITEM_SPECIES = "SPECIES";
    static constexpr const char* RARE = "rare";
    static constexpr const char* SUPER_RARE = "superRare";
    static constexpr const char* TYPE_FURNITURE = "furniture";
    static constexpr const char* TYPE_CLOTHING = "clothing";
    static constexpr const char* TYPE_PET_DRESS = "petDress";
    static constexpr const char* TYPE_HOUSE = "house";
    static constexpr const char* ESTATE_OWNER = "estate";
    static constexpr const char* BOY = "boy";

    GashaponAward() = default;
    GashaponAward(int seq, std::string awardId, std::string name, int number, std::string rareness,
                  std::string type, std::string picturePath, Furniture::Key furnitureKey,
                  FigureKey figureKey);

    // One element of AWARD_LIST of the machine eggId.
    static GashaponAward fromJson(const rapidjson::Value& element, const std::string& eggId);
    // Replaces out by the prizes of an AWARD_LIST value (nothing when it is no array), ascending by seq;
    // prizes of equal seq come in no defined order.
    static void parseList(const rapidjson::Value& list, std::vector<GashaponAward>& out,
                          const std::string& eggId);
    // The resolved picture of a prize of a machine; empty when it does not exist.
    static std::string picturePathOf(const std::string& eggId, const std::string& awardId);

    bool operator<(const GashaponAward& other) const { return seq < other.seq; }
    bool isRare() const { return rareness == RARE || rareness == SUPER_RARE; }

    int seq = 0;
    std::string awardId;
    std::string name;
    int number = 0;
    std::string rareness;
    std::string type;
    std::string picturePath;
    Furniture::Key furnitureKey;
    FigureKey figureKey;
};

// One capsule machine as the host lists it, with its prizes ascending by seq.
struct GashaponEgg {
    static constexpr const char* PRIORITY = "PRIORITY";
    static constexpr const char* EGG_ID = "EGG_ID";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* EGG_TAG = "EGG_TAG";
    static constexpr const char* HAS_TWISTED = "HAS_TWISTED";
    static constexpr const char* BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static constexpr const char* OWNBG_COLOR = "OWNBG_COLOR";
    static constexpr const char* OWNTEXT_COLOR = "OWNTEXT_COLOR";
    static constexpr const char* BALANCE_TYPE = "BALANCE_TYPE";
    static constexpr const char* CURRENT_PRICE = "CURRENT_PRICE";
    static constexpr const char* ORIGINAL_PRICE = "ORIGINAL_PRICE";
    static constexpr const char* FIRST_PRICE = "FIRST_PRICE";
    static constexpr const char* AGAIN_PRICE = "AGAIN_PRICE";
    static constexpr const char* TENTIMES_PRICE = "TENTIMES_PRICE";
    static constexpr const char* TENTIMESAGAIN_PRICE = "TENTIMESAGAIN_PRICE";
    static constexpr const char* IS_HOT = "IS_HOT";
    static constexpr const char* HOT_PRIORITY = "HOT_PRIORITY";
    static constexpr const char* AWARD_LIST = "AWARD_LIST";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* DIAMOND_TEXT = "diamond";
    static constexpr const char* FOLDER = "gashapon/";
    static constexpr const char* POSTER_FILE = "/poster.png";
    static constexpr const char* BACKGROUND_FILE = "/background.png";
    static constexpr const char* MODEL_FILE = "/model.png";
    static constexpr int CANDY = 0;
    static constexpr int DIAMOND = 1;
    // Ten draws cost the list price ten times over.
    static constexpr int64_t TEN_TIMES = 10;

    // One element of EGG_LIST, its prizes parsed and sorted.
    static GashaponEgg fromJson(const rapidjson::Value& element);
    // Replaces out by the machines of an EGG_LIST value (nothing when it is no array), highest priority
    // first; machines of equal priority come in no defined order.
    static void parseList(const rapidjson::Value& list, std::vector<GashaponEgg>& out);
    // The resolved path of a file in a machine's folder ("/poster.png", ...); empty when it does not exist.
    static std::string filePathOf(const std::string& eggId, const char* file);

    bool operator<(const GashaponEgg& other) const { return priority < other.priority; }
    // The price of one draw: the current price once the user has drawn here, else the first price.
    int oncePrice() const { return hasTwisted ? currentPrice : firstPrice; }
    // The list price of ten draws, in 64 bits: ten times a 32-bit price does not fit 32 bits.
    int64_t tenTimesListPrice() const { return static_cast<int64_t>(listPrice) * TEN_TIMES; }
    // The percentage of prizes owned, truncated, 0 without prizes.
    int collectedPercentage() const;

    int priority = 0;
    std::string eggId;
    std::string name;
    std::string eggTag;
    bool hasTwisted = false;
    std::string posterPath;
    std::string backgroundPath;
    engine::Color4B backgroundColor = engine::Color4B::WHITE;
    engine::Color4B ownBgColor = engine::Color4B::WHITE;
    engine::Color4B ownTextColor = engine::Color4B::WHITE;
    int balanceType = CANDY;
    int currentPrice = 0;
    int listPrice = 0;
    int firstPrice = 0;
    int againPrice = 0;
    int tenTimesPrice = 0;
    int tenTimesAgainPrice = 0;
    bool isHot = false;
    int hotPriority = 0;
    std::vector<GashaponAward> awardList;
};
