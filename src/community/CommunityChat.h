#pragma once

#include "common/Observer.h"
#include "community/CommunityEstateSlots.h"
#include "community/CommunityNeighborInfo.h"
#include "community/Obstruction.h"
#include "rooms/ChatCouple.h"

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TMXTiledMap;
}

// The town while the couple chats: the same tile map, objects and neighbours' houses as the map, under
// the camera the map left, with the couple in front playing the chat actions. Nothing walks and nothing
// but the couple is tapped here. Frame thread only.
class CommunityChat : public engine::Node, public Observer {
public:
    static constexpr float MIN_MAP_SCALE = 1.0f;
    static constexpr float MAX_MAP_SCALE = 2.5f;
    static constexpr int AVATAR_Z_ORDER = 10;

    static CommunityChat* create();
    ~CommunityChat() override;
    bool init() override;
    void cleanup() override;

    float getMapScale() const { return mMapScale; }
    void setMapScale(float scale);
    engine::Vec2 getMapOrigin() const;
    void setMapOrigin(const engine::Vec2& origin);
    void slip(const engine::Vec2& delta);
    void scale(const engine::Vec2& first, const engine::Vec2& second, float factor);
    void setNeighborInfo(const std::vector<CommunityNeighborInfo>& neighbors);
    void setNeighborEstate(int slot, const std::vector<FigureKey>& estates);
    void initObjectLayerToTileMap();
    void initAllObstructionsZOrder();
    void playActionWithIsMeSponsor(bool isMeSponsor, const std::string& actionName);
    void update(Subject* subject) override;

    engine::TMXTiledMap* getTileMap() const { return mTileMap; }
    const CommunityEstateSlots* getEstateSlots() const { return mEstateSlots.get(); }
    const ChatCouple& getCouple() const { return mCouple; }

private:
    friend class engine::Creation;
    CommunityChat() = default;
    void clampOrigin();

    engine::TMXTiledMap* mTileMap = nullptr;
    std::vector<Obstruction*> mObstructions;
    std::unique_ptr<CommunityEstateSlots> mEstateSlots;
    float mMapScale = MIN_MAP_SCALE;
    ChatCouple mCouple;
};
