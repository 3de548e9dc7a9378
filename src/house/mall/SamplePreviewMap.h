#pragma once

#include "actors/Cat.h"
#include "actors/Person.h"
#include "actors/PersonMenu.h"
#include "actors/PersonStatus.h"
#include "common/Subject.h"
#include "house/MapTouchTracker.h"
#include "house/mall/HouseMallLists.h"

#include <engine/Node.h>

#include <functional>
#include <string>
#include <vector>

// Shared pieces of both previews that need no template.
class SamplePreview {
public:
    static constexpr const char* PAY_SUMMARY_NODE = "PAY_SUMMARY_NODE";
    static constexpr const char* BOTTOM_BAR_PICTURE = "default/cloakRoomMall/buy/bottom_bar.png";
    static constexpr float BOTTOM_BAR_Y = 108.0f;
    static constexpr float PAY_RIGHT = 200.0f;
    static constexpr int PAY_TITLE_SIZE = 60;
    static constexpr int SUMMARY_Z_ORDER = 100;
    static constexpr int PAY_BAR_Z_ORDER = 1;

    // The pay bar, which keeps its taps from the map, with the buy button calling onBuy.
    static engine::Node* createPayBar(std::function<void()> onBuy);
    // The parts the map shows: those of the built-in default theme are left out.
    static std::vector<HouseItem::PosKey> shownParts(const std::vector<HouseItem::PosKey>& parts);
    static void showPrice(engine::Node* preview, const HouseMallItem& sample, int64_t fullPrice);
};

// What both sample previews add to their live map: the pay bar with the sample's price against its
// parts' and the buy button, the touch gestures, the default layout replaced by the sample's parts, my
// avatar standing on its own while the partner and the pet stay out of sight, and taps answered on the
// map alone: nothing goes to the host, and the managers' changes are not followed. LiveMap is the live
// house or roof map. Engine thread only.
template <typename LiveMap> class SamplePreviewMap : public LiveMap {
public:
    static constexpr const char* SCENE_NAME = "houseMall";

    bool init() override;
    std::string getCurSceneName() override { return SCENE_NAME; }
    void update(Subject*) override {}
    using LiveMap::update;

    // Lays out the sample's parts (default-theme ones aside) and shows its price.
    void setData(const HouseMallItem& sample, const HouseMallLists::SaleLists& lists);
    // The preview's gesture state: 0 idle, 1 a touch began, 2 dragging, 3 pinching.
    int getTouchState() const { return static_cast<int>(mTouches.getState()); }
    MapTouchTracker& getTouches() { return mTouches; }
    int64_t getFullPrice() const { return mFullPrice; }
    // My status as the preview holds it; standing when it holds none.
    PersonStatus::Status previewStatus() const;
    // A tap on my avatar.
    void previewPersonTapped();

    // Called by the buy button when set.
    std::function<void()> mBuyAction;

protected:
    // The live map names its own scene as mine; the preview is still the mall's.
    SamplePreviewMap();

    // The actors belong to the preview alone.
    void onActorsPlaced() override {}
    // Puts me back on my feet at no item.
    void standUp();
    void applyMyStatus(PersonStatus::Status status, const std::string& tag, int32_t index);
    void showPreviewStatusMenu(PersonStatus::Status status);

private:
    void addPayBar();
    void placeActors();

    MapTouchTracker mTouches;
    int64_t mFullPrice = 0;
};
