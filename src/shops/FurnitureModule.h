#pragma once

#include "actors/FurnitureCalculator.h"
#include "shops/FurnitureRoomView.h"
#include "ui/SceneModule.h"

#include <string>

namespace engine::ui {
class Button;
}

// The frame that the furniture room and the furniture mall share: the back button, the white bottom bar
// with the selection-bar toggle, one room view at a time named "FITTING_LAYER_NODE_NAME" below the bars,
// room switches (from "showLocation" and the views' room picker) and the try-on selection, which starts
// from the furniture in use and survives every switch. Runs at the low frame rate.
class FurnitureModule : public SceneModule, public FurnitureRoomHost {
public:
    static constexpr const char* FITTING_LAYER_NODE_NAME = "FITTING_LAYER_NODE_NAME";
    static constexpr const char* OPERATION_SHOW_LOCATION = "showLocation";
    static constexpr const char* MISSING_LOCATION = "missing LOCATION";
    static constexpr const char* EXPANDED_PICTURE = "default/furniture/selectionBarExpandedIcon.png";
    static constexpr const char* SHRINKED_PICTURE = "default/furniture/selectionBarShrinkedIcon.png";
    static constexpr int VIEW_Z = 1;
    static constexpr int BAR_Z = 2;
    static constexpr float BOTTOM_BAR_HEIGHT = 158.0f;
    static constexpr float TITLE_SIZE = 60.0f;

    void switchToRoom(int room) override;
    void switchToLivingRoom() { switchToRoom(FurnitureShapes::LIVING_ROOM); }
    void switchToBedRoom() { switchToRoom(FurnitureShapes::BED_ROOM); }
    void switchToBalcony() { switchToRoom(FurnitureShapes::BALCONY); }
    void refreshCurrentItemLayer();
    void expandSelectionView();
    void shrinkSelectionView();

    int getCurrentRoom() const { return mCurrentRoom; }
    // The room view shown, or null.
    FurnitureRoomView* getCurrentView() const;
    const Furniture::Calculator& getCalculator() const { return mCalculator; }
    Furniture::Calculator& calculator() { return mCalculator; }
    engine::ui::Button* getSelectionToggle() const { return mToggle; }

protected:
    FurnitureModule(const std::string& moduleName, FurnitureRoomView::Mode mode);
    bool init() override;

    // The module's buttons, added after the frame's.
    virtual void buildButtons() = 0;
    // Gives the view its list and the selection.
    virtual void fillView(FurnitureRoomView* view) = 0;

    std::string showLocation(const rapidjson::Value& content);
    void sendTransitionBack();
    static float statusBar();

private:
    FurnitureRoomView::Mode mMode;
    Furniture::Calculator mCalculator;
    int mCurrentRoom = FurnitureShapes::LIVING_ROOM;
    engine::ui::Button* mToggle = nullptr;
};
