#pragma once

#include "actors/HouseItem.h"
#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "house/HouseMap.h"
#include "house/LiveHouseMap.h"
#include "house/MainControlLayer.h"
#include "rooms/ProgressSubject.h"

#include <engine/Geometry.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Person;

namespace engine {
class Layer;
class LayerColor;
class Node;
} // namespace engine

// What the house and roof guide maps share: a map of the built-in default dress under a half-transparent
// mask, one guide widget at a time in the guide layer above it, the control bar under the mask, the
// pauses between two steps, and the avatars lent to the map for the guide's length. The guide follows the
// guide manager's progress. The avatars belong to the person manager; the map gives them back when it
// goes. Frame thread only.
class GuideMap : public HouseMap, public Observer {
public:
    static constexpr const char* GUIDE_LAYER_NODE_NAME = "GUIDE_LAYER_NODE_NAME";
    static constexpr const char* MASK_PICTURE = "default/guide/halfTransparent.png";
    // The mascot's pictures are this followed by "01.png" to "05.png".
    static constexpr const char* MASCOT_PICTURE = "default/guide/wobbo_";
    static constexpr int32_t TOP_Z_ORDER = 2147483647;
    static constexpr int32_t GUIDE_LAYER_Z_ORDER = 2147483646;
    static constexpr int32_t MASK_LAYER_Z_ORDER = GUIDE_LAYER_Z_ORDER - 1;
    static constexpr int32_t CONTROL_LAYER_Z_ORDER = GUIDE_LAYER_Z_ORDER - 2;
    static const engine::Vec2 AVATAR_ANCHOR;

    ~GuideMap() override;
    // Leaving the scene ends the guide: the avatars go back and the progress is no longer followed.
    void cleanup() override;

    // Set by the module; called once, by the last step, when the guide leaves the map.
    std::function<void()> mFinishCallback;

    // The chat view borrows the avatars on the map and gives them back; a guide whose avatars stay keeps
    // them.
    virtual void enterChatMode() {}
    virtual void exitChatMode() {}

    engine::LayerColor* getGuideLayer() const { return mGuideLayer; }
    engine::Layer* getMaskLayer() const { return mMaskLayer; }
    MainControlLayer* getControlLayer() const { return mControlLayer; }
    // The widget of the current step, wherever it was put; null between two steps.
    engine::Node* getGuideWidget() const;
    engine::Node* getMapLayer() const { return mMapLayer; }
    float getMapScale() const { return mMapScale; }
    const engine::Vec2& getMapOrigin() const { return mMapOrigin; }

protected:
    // Observes the guide manager's progress until the map goes.
    GuideMap();

    // The live map's scales, then its default dress: the carpet (the key's floor tile map, else the
    // default theme's) and the other dressing record, which decorate(key) puts on the map; the rest placed
    // as items.
    void loadDefaultDress(const LiveHouseMap::Traits& live);
    virtual void decorate(const HouseItem::Key& key) = 0;
    // The key's folder holding the file, or the default theme's folder of the type when the key has none;
    // ends with "/".
    static std::string dressFolder(const HouseItem::Key& key, const std::string& file);

    // The guide layer, the mask below it and the control bar below that, on the map itself.
    void addGuideLayers(const std::string& moduleName, MainControlLayer::CategoryScene scene);
    // The widget replaces the current one in the guide layer, which shows.
    void showWidget(engine::Node* widget);
    // The widget replaces any earlier one on the map itself, above everything.
    void showWidgetOnMap(engine::Node* widget);
    // The guide layer hides and its widget goes.
    void clearWidget();
    // Runs next after the guide manager's pause between two steps, on the map's own actions.
    void afterPause(const std::function<void()>& next);

    static ProgressSubject::Progress progress();
    // Whether the progress is on the road of the partner who invites (1 to 17) rather than the invited
    // one's. The steps that send the next progress choose by it, so that a guide loaded again at a step
    // it does not resume at keeps to its partner's road.
    static bool isInvitor();
    // The invitor's or the invitee's value, by the road the progress is on.
    static ProgressSubject::Progress byRole(ProgressSubject::Progress invitor,
                                            ProgressSubject::Progress invitee);
    static void sendProgress(ProgressSubject::Progress progress);
    // The avatar on the map layer, scaled for the map, standing; taken from any node that still held it.
    void takeAvatar(Person* person);
    // The avatar leaves the map with its scale back to 1.
    void giveAvatarBack(Person* person);
    static engine::Vec2 worldPositionOf(const engine::Node* node);
    // A plain button of the picture (relative to the asset folder), calling the callable when clicked.
    static engine::Node* createGuideButton(const std::string& picture, const engine::Vec2& position,
                                           const std::function<void()>& onClick);

    Person* mMe = nullptr;
    engine::Layer* mMaskLayer = nullptr;
    engine::LayerColor* mGuideLayer = nullptr;
    MainControlLayer* mControlLayer = nullptr;

private:
    void leave();

    ScopedObservation mProgressObservation;
};
