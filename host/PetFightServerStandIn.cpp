/*
 * Runs the fake server with its two plays and swaps the game's connection settings for as long as
 * the object lives.
 */
#include "PetFightServerStandIn.h"

#include "fakeserver/FakeFightPlay.h"
#include "fakeserver/FakePetFightServer.h"
#include "fakeserver/LobbyPlay.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/NetSettings.h"

PetFightServerStandIn::PetFightServerStandIn()
    : mServer(std::make_unique<fakeserver::FakePetFightServer>()) {}

PetFightServerStandIn::~PetFightServerStandIn() {
    // Set only once start has saved the old settings. The plays were built on the server, so they
    // go before it stops.
    if (mPrevious) {
        game::NetSettings::set(*mPrevious);
    }
    mFight.reset();
    mLobby.reset();
    mServer->stop();
}

bool PetFightServerStandIn::start() {
    // Port 0 lets the system pick a free one, so the real number is read from the server
    // afterwards.
    if (!mServer->start(0)) {
        return false;
    }
    mLobby = std::make_unique<fakeserver::LobbyPlay>(*mServer);
    mFight = std::make_unique<fakeserver::FakeFightPlay>(*mServer);
    mPrevious = std::make_unique<game::NetSettings>(game::NetSettings::get());
    game::NetSettings settings = *mPrevious;
    settings.productionServerHost = LOOPBACK;
    settings.testServerHost = LOOPBACK;
    settings.serverPort = mServer->port();
    return game::NetSettings::set(settings);
}

unsigned PetFightServerStandIn::port() const {
    return mServer->port();
}

void PetFightServerStandIn::pollGame() {
    if (game::GameMessageManager::hasInstance()) {
        game::GameMessageManager::getInstance()->recvMessage_timeProc(0.0f);
    }
}
