#pragma once

#include "actors/FigureKey.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <vector>

// One neighbour couple as the host sends it for the seaside town: the slot of their house on the map,
// their id, their estates and the two persons. The town, its chat view and the neighbours walking on
// the map all read this record.
struct CommunityNeighborInfo {
    struct PersonInfo {
        // 1 for the boy's entry, 0 for the girl's.
        int isBoy = 0;
        std::string scene;
        std::string name;
        std::vector<FigureKey> figures;
    };

    static constexpr const char* SERIAL_NUM = "SERIAL_NUM";
    static constexpr const char* NEIGHBOR_ID = "NEIGHBOR_ID";
    static constexpr const char* ESTATES = "ESTATES";
    static constexpr const char* BOY = "BOY";
    static constexpr const char* GIRL = "GIRL";
    static constexpr const char* SCENE = "SCENE";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* FIGURES = "FIGURES";
    static constexpr const char* SEX = "SEX";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* ID = "ID";
    static constexpr const char* ESTATE_OWNER = "estate";
    // The map has this many neighbour houses; a longer list keeps its first entries.
    static constexpr size_t MAX_NEIGHBORS = 10;
    // Figures and estates kept per entry.
    static constexpr size_t MAX_FIGURES = 64;
    static constexpr const char* LIST_CUT_LOG = "CommunityNeighborInfo: %zu neighbours kept of %zu\n";

    int serialNum = 0;
    int neighborId = 0;
    std::vector<FigureKey> estates;
    PersonInfo boy;
    PersonInfo girl;

    // Every element of the array in order (members missing or not strings read as empty), at most
    // MAX_NEIGHBORS of them; elements that are no objects are skipped.
    static std::vector<CommunityNeighborInfo> parseList(const rapidjson::Value& neighbors);
};
