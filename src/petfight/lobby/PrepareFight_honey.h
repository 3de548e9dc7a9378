#pragma once

#include "common/Observer.h"
#include "petfight/lobby/LobbyDialog.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/SendMessageHelper.h"

#include <engine/Create.h>

#include <string>

namespace game {

class PropSlotPicker;

// The partner-fight room: the player picks his props and tells the server he is ready; the fight starts
// when both partners are ready ("startFight"), and the room says when the partner is still preparing or
// refused. It answers the partner's invitations itself while open.
class PrepareFight_honey : public LobbyDialog, public GameMessageManager::Handler, public Observer {
public:
    static constexpr float DIALOG_WIDTH = 1155.0f;
    static constexpr float DIALOG_HEIGHT = 800.0f;
    static constexpr const char* TITLE = "prepareFight/fight_honey.png";
    static constexpr const char* READY_BUTTON = "prepareFight/match_button_background.png";
    static constexpr const char* READY_BUTTON_NAME = "READY_BUTTON";
    static constexpr const char* STATUS_NAME = "PARTNER_STATUS";
    static constexpr float REQUEST_PROGRESS = 10.0f;

    static PrepareFight_honey* create() { return engine::create<PrepareFight_honey>(); }
    ~PrepareFight_honey() override;

    bool init() override;
    void handleGameMessage(const std::string& message) override;
    void update(Subject* subject) override;

    // {"operation": "readyForFight", "prop": [...]} to "fight_honey", resent until answered.
    void sendMessage_readyForFight();
    PropSlotPicker* getPicker() const { return mPicker; }
    bool isReady() const { return mReady; }

private:
    friend class engine::Creation;
    PrepareFight_honey();
    void setStatus(const char* key);

    SendMessageHelper mRequests;
    PropSlotPicker* mPicker = nullptr;
    bool mReady = false;
};

} // namespace game
