#pragma once

#include "shops/RecycleLayer.h"
#include "shops/ShopRecords.h"

#include <string>
#include <utility>
#include <vector>

// The recycle layers of the wardrobes: owned figure records, each sold back under its key's members.
class FigureRecycle : public RecycleLayer {
public:
    // Copies count lists of owned records (the owner passes recyclable records only).
    void setRecycleData(const std::vector<OwnedItem>* lists, int count);
    // Worn now by the owner's avatar, pet or estate: its last unit cannot be sold.
    virtual bool isFigureInUsing(const FigureKey& key) const = 0;

protected:
    using RecycleLayer::RecycleLayer;
    // The members of the item's ITEMS object before NUMBER.
    virtual std::vector<std::pair<std::string, std::string>> itemMembers(const FigureKey& key) const = 0;
};

// Clothes: tabs hair, face, tshirt, pants, shoes, ornament; items {SEX, TYPE, NAME, NUMBER}.
class CloakRoomRecycle : public FigureRecycle {
public:
    static CloakRoomRecycle* create();
    bool isFigureInUsing(const FigureKey& key) const override;

protected:
    CloakRoomRecycle();
    std::vector<std::pair<std::string, std::string>> itemMembers(const FigureKey& key) const override;
    friend class engine::Creation;
};

// Pet items: tabs tshirt, ornament, skin; items {SPECIES, TYPE, ID, NUMBER}; the nest counts as worn.
class PetCloakRoomRecycle : public FigureRecycle {
public:
    static PetCloakRoomRecycle* create();
    bool isFigureInUsing(const FigureKey& key) const override;

protected:
    PetCloakRoomRecycle();
    std::vector<std::pair<std::string, std::string>> itemMembers(const FigureKey& key) const override;
    friend class engine::Creation;
};

// Estate items: text tabs house and garden; items {ID, TYPE, NUMBER}; each drawn from its configuration.
class EstateRecycle : public FigureRecycle {
public:
    static constexpr const char* IMAGE_NODE = "ImageNode";

    static EstateRecycle* create();
    bool isFigureInUsing(const FigureKey& key) const override;
    // Fills the node with the key's house or garden picture scaled to size; nothing for other keys.
    static void setImageViewForFigureKey(engine::Node* node, const FigureKey& key, float size);

protected:
    EstateRecycle();
    std::vector<std::pair<std::string, std::string>> itemMembers(const FigureKey& key) const override;
    engine::Node* createPicture(const RecycleEntry& entry, int slot, float itemWidth) override;
    std::string slotPictureName(int slot) const override;
    friend class engine::Creation;
};
