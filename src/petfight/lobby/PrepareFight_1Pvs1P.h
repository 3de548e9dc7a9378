/*
 * Declares the room for a randomly matched fight as a dialog that is also a message handler and an
 * observer, so server messages arrive through handleGameMessage and data changes through update.
 * Requests go out through the room's own SendMessageHelper. There is no separate state for the
 * search: the room counts as matching while mLeftPanel is set. The constructor is private, so
 * other code gets a room through create().
 */
#pragma once

#include "common/Observer.h"
#include "petfight/lobby/LobbyDialog.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/SendMessageHelper.h"

#include <engine/Create.h>

#include <string>
#include <vector>

// Declared at global scope, outside namespace game. It is used below only inside a reference to a
// vector, so the incomplete type is enough here; code that fills such a vector needs the full
// definition.
class FigureKey;

namespace game {

class PropSlotPicker;

// The room where the player prepares a fight against a randomly matched opponent: his card, up to three
// props, the match request, the matching animation, the opponent once paired, then the fight below.
class PrepareFight_1Pvs1P : public LobbyDialog, public GameMessageManager::Handler, public Observer {
public:
    // PropSlotPicker places its list and slots at fixed coordinates, so changing these two sizes
    // does not move them along.
    static constexpr float DIALOG_WIDTH = 1155.0f;
    static constexpr float DIALOG_HEIGHT = 800.0f;
    static constexpr float MATCH_BUTTON_LOCK = 1.0f;
    static constexpr float REQUEST_PROGRESS = 10.0f;
    static constexpr float MATCH_LIMIT = 30.0f;
    static constexpr float CANCEL_FALLBACK = 5.0f;
    static constexpr float PET_SCALE = 2.0f;
    static constexpr float SEARCH_RADIUS = 50.0f;
    static constexpr float SEARCH_DURATION = 1000000.0f;
    static constexpr const char* TITLE = "prepareFight/fight_1pvs1p.png";
    // A picture path, while MATCH_BUTTON_NAME below is a node name; both are const char*, so the
    // compiler would not notice a mix-up.
    static constexpr const char* MATCH_BUTTON = "prepareFight/match_button_background.png";
    static constexpr const char* START_MATCH = "prepareFight/start_match.png";
    static constexpr const char* ENERGY_LABEL = "main/energy_label.png";
    static constexpr const char* LEFT_PANEL = "prepareFight/transition_left.png";
    static constexpr const char* RIGHT_PANEL = "prepareFight/transition_right.png";
    static constexpr const char* SEARCH = "prepareFight/transition_search.png";
    static constexpr const char* VS = "prepareFight/transition_vs.png";
    static constexpr const char* PET_SHADOW = "main/pet_shadow.png";
    static constexpr const char* ICON_ONLINE = "prepareFight/icon_online.png";
    static constexpr const char* ICON_OFFLINE = "prepareFight/icon_offline.png";
    static constexpr const char* ICON_BOY = "prepareFight/icon_boy.png";
    static constexpr const char* ICON_GIRL = "prepareFight/icon_girl.png";
    static constexpr const char* ENERGY_COST = "-1";
    static constexpr const char* MATCH_BUTTON_NAME = "MATCH_BUTTON";
    static constexpr const char* DIALOG_ROOT_NAME = "DIALOG_ROOT";
    static constexpr const char* CANCEL_FALLBACK_NAME = "CANCEL_FALLBACK";
    static constexpr const char* EVENT_CLICK = "1Pvs1P_click";
    static constexpr const char* EVENT_START_MATCH = "1Pvs1P_startMatch";
    static constexpr const char* EVENT_UNFIND = "1Pvs1P_unfind";

    static PrepareFight_1Pvs1P* create() { return engine::create<PrepareFight_1Pvs1P>(); }
    ~PrepareFight_1Pvs1P() override;

    bool init() override;
    void handleGameMessage(const std::string& message) override;
    void update(Subject* subject) override;

    void sendMessage_requestMatchFight();
    void sendMessage_cancleMatchFight();

    PropSlotPicker* getPicker() const { return mPicker; }
    // The pointer is the flag: whatever sets or clears mLeftPanel changes this answer too, so it
    // has to go back to null when the panel goes.
    bool isMatching() const { return mLeftPanel != nullptr; }
    engine::Node* getVs() const { return mVs; }
    engine::Node* getRightPanel() const { return mRightPanel; }

private:
    friend class engine::Creation;
    PrepareFight_1Pvs1P();

    void startMatching();
    void setupMatchFightTimeout();
    void cleanMatchFightTimeout();
    // Takes the level as text and the photo as host and name, while addPetAndCard wants an int and
    // a single portrait string, so values need converting between the two.
    void setOpponentInfo(const std::string& species, const std::vector<FigureKey>& figures,
                         const std::string& name, const std::string& level, const std::string& ownerName,
                         bool ownerIsBoy, const std::string& photoHost, const std::string& photoName);
    // A pet and its owner's card on a panel.
    void addPetAndCard(engine::Node* panel, bool mine, const std::string& species,
                       const std::vector<FigureKey>& figures, int level, const std::string& petName,
                       const std::string& ownerName, bool ownerIsBoy, const std::string& portrait);
    void closeScreen();

    SendMessageHelper mRequests;
    // These plain pointers start as null, so the getters above return null until the node exists.
    engine::Node* mDialogRoot = nullptr;
    PropSlotPicker* mPicker = nullptr;
    engine::Node* mMatchButton = nullptr;
    engine::Node* mLeftPanel = nullptr;
    engine::Node* mRightPanel = nullptr;
    engine::Node* mSearch = nullptr;
    engine::Node* mVs = nullptr;
};

} // namespace game
