#pragma once

#include "shops/GashaponRecords.h"

#include <engine/Layer.h>

#include <string>

// The detail view of one prize of a capsule machine, over the machine's page: the prize on a disc in
// the machine's colour, worn by an avatar of its sex, by the pet, shown as the estate's picture or
// animation, or as its own picture, with its rareness and name. A tap outside the disc closes it.
class GashaponPreviewDetail : public engine::Layer {
public:
    static constexpr const char* DESCRIPTION = "GashaponPreviewDetail";
    static constexpr const char* DARK_COVER_PICTURE = "default/transparent75%.png";
    static constexpr const char* TRANSPARENT_PICTURE = "default/transparent.png";
    static constexpr const char* BUBBLE_PICTURE = "default/gashapon/gashapon_item_bubble.png";
    static constexpr const char* PRIZE_NODE = "PRIZE_NODE";
    static constexpr const char* RARE_BUBBLE = "RARE_BUBBLE";
    static constexpr const char* RARE_TEXT = "RARE_TEXT";
    static constexpr const char* NAME_TEXT = "NAME_TEXT";
    static constexpr float DISC_RADIUS = 300.0f;
    static constexpr float CENTRE_SIZE = 600.0f;
    static constexpr int PRIZE_Z = 100;
    // Pets below this level are shown at the default level.
    static constexpr int LOWEST_SHOWN_PET_LEVEL = 6;
    static constexpr int DEFAULT_PET_LEVEL = 10;
    static constexpr float PRIZE_PICTURE_SIDE = 3000.0f / 7.0f;
    static constexpr float NAME_FONT_SIZE = 50.0f;
    static constexpr float RARE_FONT_SIZE = 46.0f;

    static GashaponPreviewDetail* create();
    virtual std::string getDescription() const { return DESCRIPTION; }
    bool init() override;

    // Fills the view with the prize of the machine eggId on a disc of the colour.
    void setAward(const std::string& eggId, const GashaponAward& award, const engine::Color4B& color);
    const GashaponAward& getAward() const { return mAward; }

    // The rareness bubble and its text at (W/2, y) for "rare" and "superRare"; nothing otherwise.
    static void addRareness(engine::Node* parent, const GashaponAward& award, float y, int bubbleZ,
                            int textZ);
    // The prize's own picture, its longer side PRIZE_PICTURE_SIDE; it takes no touches away.
    static engine::Node* createPrizePicture(const std::string& eggId, const GashaponAward& award);

protected:
    GashaponPreviewDetail() = default;
    friend class engine::Creation;

private:
    // The node that shows the prize by its type; null when a house prize has no readable configuration.
    engine::Node* createPrizeNode(const std::string& eggId);

    GashaponAward mAward;
};
