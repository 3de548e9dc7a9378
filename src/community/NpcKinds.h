#pragma once

#include "community/FirstNpc.h"

#include <string>

// The kinds of townsfolk: each wears its own figure and says its own words. The shop kinds stay where
// they are put; the others stroll.
class ClothesShopAssistant : public FirstNpc {
public:
    static constexpr const char* KIND = "clothesShopAssistant";
    static ClothesShopAssistant* create();
    bool init() override { return initKind(KIND); }
    void timeToDoRandomAction() override { actInPlace(); }
};

class FurnitureShopAssistant : public FirstNpc {
public:
    static constexpr const char* KIND = "furnitureShopAssistant";
    static FurnitureShopAssistant* create();
    bool init() override { return initKind(KIND); }
    void timeToDoRandomAction() override { actInPlace(); }
};

class StoreAssistant : public FirstNpc {
public:
    static constexpr const char* KIND = "storeAssistant";
    static StoreAssistant* create();
    bool init() override { return initKind(KIND); }
    void timeToDoRandomAction() override { actInPlace(); }
};

class WobboSister : public FirstNpc {
public:
    static constexpr const char* KIND = "wobboSister";
    static WobboSister* create();
    bool init() override { return initKind(KIND); }
    void timeToDoRandomAction() override { actInPlace(); }
};

class Bachelor : public FirstNpc {
public:
    static constexpr const char* KIND = "bachelor";
    static Bachelor* create();
    bool init() override { return initKind(KIND); }
    void playRandomAction() override { FirstNpc::playRandomAction(); }
};

class TrafficPolice : public FirstNpc {
public:
    static constexpr const char* KIND = "trafficPolice";
    static TrafficPolice* create();
    bool init() override { return initKind(KIND); }
};

class OldLady : public FirstNpc {
public:
    static constexpr const char* KIND = "oldLady";
    static OldLady* create();
    bool init() override { return initKind(KIND); }
};

class OldMan : public FirstNpc {
public:
    static constexpr const char* KIND = "oldMan";
    static OldMan* create();
    bool init() override { return initKind(KIND); }
};

// Builds a townsperson by kind name; null for a name that is no kind or a kind whose files are missing.
class NpcFactory {
public:
    static constexpr const char* UNKNOWN_KIND_LOG = "NpcFactory: no kind \"%s\"\n";
    static FirstNpc* create(const std::string& kind);
};
