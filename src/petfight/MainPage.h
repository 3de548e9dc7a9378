#pragma once

#include <engine/Layer.h>

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class PetFightGame;

// The main scene of the game as its content layer: either the loading page (a walk of footprints) or
// the lobby page with the pet, its skills, the energy with its recovery countdown, the balances and the
// buttons that open the lobby dialogs and the fights' preparation rooms.
class MainPage : public engine::Layer {
public:
    static constexpr const char* LOADING_PAGE = "main/loading_page.png";
    static constexpr const char* MAIN_BACKGROUND = "main/main_background.png";
    static constexpr const char* BACK_BUTTON = "main/back_button.png";
    static constexpr const char* FOOT_PRINT = "main/foot_print.png";
    static constexpr const char* BALANCE_BACKGROUND = "main/balance_background.png";
    static constexpr const char* SKILL_LABEL = "main/skill_label.png";
    static constexpr const char* SKILL_BUTTON = "main/skill_button.png";
    static constexpr const char* ENERGY_LABEL = "main/energy_label.png";
    static constexpr const char* ADD_BUTTON = "main/add_button.png";
    static constexpr const char* ENERGY_COUNTDOWN = "main/energy_countdown.png";
    static constexpr const char* CANDY_LABEL = "main/candy_label.png";
    static constexpr const char* DIAMOND_LABEL = "main/diamond_label.png";
    static constexpr const char* FIGHT_1Pvs1P_BUTTON = "main/fight_button_1Pvs1P.png";
    static constexpr const char* FIGHT_LOVER_BUTTON = "main/fight_button_lover.png";
    static constexpr const char* MALL_BUTTON = "main/mall_button.png";
    static constexpr const char* RANKLIST_BUTTON = "main/ranklist_button.png";
    static constexpr const char* SETTING_BUTTON = "main/setting_button.png";
    static constexpr const char* MESSAGE_BUTTON = "main/message_button.png";
    static constexpr const char* MESSAGE_BUTTON_LABEL = "main/message_button_label.png";
    static constexpr const char* PET_BACKGROUND = "main/pet_property_background.png";
    static constexpr const char* PET_SHADOW = "main/pet_shadow.png";
    static constexpr const char* LEVEL_PREFIX = "LV.";
    static constexpr const char* COUNTDOWN_SEPARATOR = " : ";
    static constexpr const char* COUNTDOWN_KEY = "MainPage::COUNTDOWN_KEY";
    static constexpr int FOOTPRINTS = 12;
    static constexpr int LOW_ENERGY = 5;
    static constexpr int SYNC_EVERY_SECONDS = 10;
    static constexpr int FOOTPRINT_TAG = 1;
    // Node names of the page's elements, for the host and the tests.
    static constexpr const char* SKILL_TEXT_NAME = "SKILL_TEXT";
    static constexpr const char* ENERGY_TEXT_NAME = "ENERGY_TEXT";
    static constexpr const char* COUNTDOWN_NAME = "ENERGY_COUNTDOWN";
    static constexpr const char* CANDY_TEXT_NAME = "CANDY_TEXT";
    static constexpr const char* DIAMOND_TEXT_NAME = "DIAMOND_TEXT";
    static constexpr const char* PET_NAME_NAME = "PET_NAME";
    static constexpr const char* PET_LEVEL_NAME = "PET_LEVEL";
    static constexpr const char* BLOOD_NAME = "PET_BLOOD";
    static constexpr const char* ATTACK_NAME = "PET_ATTACK";
    static constexpr const char* DEFEND_NAME = "PET_DEFEND";
    static constexpr const char* WIN_RATE_NAME = "PET_WIN_RATE";
    static constexpr const char* UNREAD_NAME = "UNREAD_NEWS";
    // Buttons, in the order of the page.
    enum ButtonId {
        BACK,
        SKILL,
        ENERGY,
        CANDY,
        DIAMOND,
        FIGHT_1Pvs1P,
        FIGHT_HONEY,
        MALL,
        RANKLIST,
        SETTING,
        NEWS
    };

    static MainPage* create(PetFightGame* game, bool showLoading);
    bool init(PetFightGame* game, bool showLoading);

    bool isLoading() const { return mIsLoading; }
    // What a tap on the button does (the button sound first, but for the back button).
    void press(ButtonId button);
    engine::Label* getText(const std::string& name) const;
    // Footprints shown now; 0 on the lobby page.
    int visibleFootprints() const;
    // Hides all footprints but the first and stops their walk.
    void stopFootprints();
    // One step of the footprints' walk / one second of the energy countdown.
    void stepFootprints();
    void tickCountdown();

private:
    void buildLoading();
    void buildLobby();
    void addButton(ButtonId id, const std::string& picture, const engine::Vec2& position);
    void addText(const std::string& name, const std::string& value, float fontSize,
                 const engine::Vec2& position, engine::Node* parent = nullptr);
    void addBalance(ButtonId id, const std::string& icon, const std::string& textName,
                    const std::string& value, const engine::Vec2& position);

    PetFightGame* mGame = nullptr;
    bool mIsLoading = false;
    std::vector<engine::Sprite*> mFootprints;
};
