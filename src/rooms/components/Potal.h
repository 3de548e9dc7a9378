#pragma once

#include "rooms/components/RoomComponent.h"

#include <string>

namespace tivoro {

// The room door ("world"): a tap of its main button opens a small menu that leads outdoors or to the
// two other rooms.
class Potal : public RoomComponent {
public:
    static constexpr const char* NAME = "world";
    static const std::string DEFAULT_PICTURE;
    static const std::string OUTDOOR_PICTURE;
    static const std::string LIVING_ROOM_PICTURE;
    static const std::string BED_ROOM_PICTURE;
    static const std::string BALCONY_PICTURE;
    static const engine::Vec2 POSITION;
    static const engine::Vec2 ANCHOR;
    static const engine::Vec2 OUTDOOR_POSITION;
    static const engine::Vec2 FIRST_DESTINATION_POSITION;
    static const engine::Vec2 SECOND_DESTINATION_POSITION;

    static Potal* create();
    bool init() override;

    // True while the menu is shown (its outdoor button is visible).
    bool isMenuOpened() const;
    // Hides the three menu buttons.
    void closeMenu();
    // Show the menu with the destinations of the room it stands in.
    void openAtLivingRoom();
    void openAtBedRoom();
    void openAtBalcony();

    // A tap of the main button first stops its actions and turns it upright, then calls the callback.
    bool setClickEventListener(const ClickCallback& callback) override;

    engine::ui::Button* getOutdoorButton() const { return mOutdoorButton; }
    engine::ui::Button* getFirstDestinationButton() const { return mFirstDestinationButton; }
    engine::ui::Button* getSecondDestinationButton() const { return mSecondDestinationButton; }

private:
    struct Destination {
        const std::string* picture;
        const char* scene;
    };

    engine::ui::Button* addMenuButton(const engine::Vec2& position, const std::string& picture);
    void setMenuVisible(bool visible);
    void openWith(const Destination& first, const Destination& second);
    static void showDestination(engine::ui::Button* button, const Destination& destination);

    engine::ui::Button* mOutdoorButton = nullptr;
    engine::ui::Button* mFirstDestinationButton = nullptr;
    engine::ui::Button* mSecondDestinationButton = nullptr;
};

} // namespace tivoro
