#pragma once

#include "actors/FurnitureCalculator.h"
#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "shops/ShopBuyLayer.h"

#include <map>
#include <string>
#include <vector>

// The checkout of the furniture mall. Its basket is derived from the mall's selection, which it shares
// and changes when a row is deleted: a wallpaper chosen for both rooms, or a carpet for all three, shows
// as one row at the summed price (both or all three keys are still bought), other wallpapers and carpets
// name their room, and a selected suit shows its parts but is paid and bought as the suit key alone.
// It observes the account's balances while it lives. The mall makes one for each checkout.
class FurniturePayLayer : public ShopBuyLayer, public Observer {
public:
    static constexpr const char* MODULE = ShopTexts::FURNITURE_MALL;
    static constexpr const char* SHADE_PICTURE = "default/guide/halfTransparent.png";
    static constexpr const char* WALLPAPER_TYPE = "wallpaper";
    static constexpr const char* CARPET_TYPE = "carpet";
    static constexpr const char* ROOM_SEPARATOR = "-";
    static constexpr size_t MERGED_WALLPAPERS = 2;
    static constexpr size_t MERGED_CARPETS = 3;
    static constexpr float PREVIEW_SCALE = 0.55f;
    static constexpr int SHADE_Z = -1;

    static FurniturePayLayer* create();
    bool init() override;

    // Keeps the first record of every key and shows what the selection holds.
    void setData(const std::vector<SaleItem>& items, Furniture::Calculator* selection);
    void refreshBuyKeys();
    // A suit is selected (its key is valid).
    bool isPerviewContainSuit() const;
    void deleteRow(int index) override;
    void update(Subject* subject) override;

    const std::vector<Furniture::Key>& getKeysToBuy() const { return mKeysToBuy; }
    // The keys each row stands for, row by row.
    const std::vector<std::vector<Furniture::Key>>& getRowKeys() const { return mRowKeys; }

protected:
    FurniturePayLayer();
    ~FurniturePayLayer() override;
    friend class engine::Creation;

    void buildExtras() override;
    void sendPurchase(const std::vector<FigureKey>& keys) override;
    std::string rowPreview(const SaleItem& item) const override;
    float rowPreviewScale(const SaleItem&) const override { return PREVIEW_SCALE; }

private:
    const SaleItem* findRecord(const Furniture::Key& key) const;
    bool isMerged(const std::vector<Furniture::Key>& keys, size_t count) const;
    // The rows of wallpapers or carpets: one merged row, or one a key with its room after the name.
    void addRoomRows(const std::vector<Furniture::Key>& keys, size_t mergedCount, bool balconyNamed,
                     std::vector<SaleItem>& rows);

    Furniture::Calculator* mSelection = nullptr;
    std::vector<Furniture::Key> mKeysToBuy;
    std::vector<Furniture::Key> mOtherKeys;
    std::vector<Furniture::Key> mWallpaperKeys;
    std::vector<Furniture::Key> mCarpetKeys;
    std::vector<std::vector<Furniture::Key>> mRowKeys;
    ScopedObservation mCandyObservation;
    ScopedObservation mDiamondObservation;
};
