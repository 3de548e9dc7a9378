/*
 * Builds townsfolk by kind name: NpcFactory looks the name up in a table that pairs each kind with
 * a function, and that function calls the class's own create(). A new kind needs both its create()
 * and a row in the table to be found by name.
 */
#include "community/NpcKinds.h"

#include <engine/Create.h>
#include <engine/Log.h>

#include <cstring>

ClothesShopAssistant* ClothesShopAssistant::create() {
    return engine::Creation::create<ClothesShopAssistant>();
}
FurnitureShopAssistant* FurnitureShopAssistant::create() {
    return engine::Creation::create<FurnitureShopAssistant>();
}
StoreAssistant* StoreAssistant::create() {
    return engine::Creation::create<StoreAssistant>();
}
WobboSister* WobboSister::create() {
    return engine::Creation::create<WobboSister>();
}
Bachelor* Bachelor::create() {
    return engine::Creation::create<Bachelor>();
}
TrafficPolice* TrafficPolice::create() {
    return engine::Creation::create<TrafficPolice>();
}
OldLady* OldLady::create() {
    return engine::Creation::create<OldLady>();
}
OldMan* OldMan::create() {
    return engine::Creation::create<OldMan>();
}

namespace {

struct KindEntry {
    const char* kind;
    FirstNpc* (*create)();
};

// The wrapper is needed because a pointer to a function returning Bachelor* does not convert to
// one returning FirstNpc*; here the returned pointer converts instead.
template <typename Kind> FirstNpc* make() {
    return Kind::create();
}

constexpr KindEntry KINDS[] = {
    {ClothesShopAssistant::KIND, &make<ClothesShopAssistant>},
    {FurnitureShopAssistant::KIND, &make<FurnitureShopAssistant>},
    {StoreAssistant::KIND, &make<StoreAssistant>},
    {WobboSister::KIND, &make<WobboSister>},
    {Bachelor::KIND, &make<Bachelor>},
    {TrafficPolice::KIND, &make<TrafficPolice>},
    {OldLady::KIND, &make<OldLady>},
    {OldMan::KIND, &make<OldMan>},
};

} // namespace

// The match is exact, including case. A null from a known kind's create() is passed on without the
// log line, so the line appears for unknown names only.
FirstNpc* NpcFactory::create(const std::string& kind) {
    for (const KindEntry& entry : KINDS) {
        if (kind == entry.kind) {
            return entry.create();
        }
    }
    engine::log(UNKNOWN_KIND_LOG, kind.c_str());
    return nullptr;
}
