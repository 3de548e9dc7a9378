// The pet-fight lobby's start-up, from the host's account info to the lobby page with every reply of the
// login in: the whole module (connection threads, message manager, requests with resend, cache, holders
// and the lobby page) against the fake server on loopback, against the same exchange of frames done by a
// bare socket client with no screens or cache, in the same run and with the same server. The ratio is
// LobbyStartUp / BareSocketStartUp; the goal is 2 at most.
#include "NetBenchSupport.h"

#include "fakeserver/FakePetFightServer.h"
#include "fakeserver/LobbyPlay.h"
#include "petfight/MainPage.h"
#include "petfight/PetFightGame.h"
#include "petfight/data/GameManager.h"
#include "petfight/net/FrameCodec.h"
#include "petfight/net/NetSettings.h"
#include "petfight/net/Protocol.h"
#include "support/TempDir.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/UserDefault.h>

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using game::FrameCodec;

// The login's requests after the version check and the login itself, as the module sends them.
const char* const AFTER_LOGIN[][2] = {
    {"main", "getUserInfo"},
    {"main", "getFightRecord"},
    {"mall", "getPropList"},
    {"main", "getUserPropList"},
    {"news", "getNewsList"},
    {"rank", "getRankList"},
    {"fight_honey", "isOpponentInvitingMe"},
};

class LobbyServer {
public:
    LobbyServer() {
        mServer.start();
        fakeserver::LobbyWorld world;
        world.news = {{"20261230101010000", "Old", "old", "notice", false}};
        world.ranks = {{1, "cat", "Top", 9, 300}, {2, "dog", "Second", 5, 120}};
        mLobby.setWorld(world);
        game::NetSettings settings = game::NetSettings::get();
        settings.productionServerHost = "127.0.0.1";
        settings.serverPort = mServer.port();
        game::NetSettings::set(settings);
    }
    uint16_t port() const { return mServer.port(); }

private:
    fakeserver::FakePetFightServer mServer;
    fakeserver::LobbyPlay mLobby{mServer};
};

void LobbyStartUp(benchmark::State& state) {
    netbench::QuietLog quiet;
    LobbyServer server;
    stagetest::TempDir dir;
    engine::FileUtils::getInstance()->createDirectory(dir.file("writable/"));
    engine::FileUtils::getInstance()->setWritablePath(dir.file("writable/"));
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(1920, 1080);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    rapidjson::Document account;
    account.Parse(R"({"OPERATION":"setAccountInfo","ACCOUNT":"bench","SEX":"boy","PASSWORD":"pw"})");
    for (auto _ : state) {
        state.PauseTiming();
        PetFightGame* game = PetFightGame::create();
        scene->addChild(game);
        state.ResumeTiming();
        game->handlePlatformMessage(account);
        game::GameManager* manager = game::GameManager::getInstance();
        while (!manager->getLoggedIn().mValue || manager->getDataSync().getHelper().getPendingCount() != 0 ||
               game->getMainPage() == nullptr || game->getMainPage()->isLoading()) {
            game::GameMessageManager::getInstance()->recvMessage_timeProc(0.0f);
        }
        state.PauseTiming();
        game->removeFromParent();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    engine::Director::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
}

std::string envelope(int pckId, const char* module, const std::string& content) {
    std::string body = "{\"pck_id\":\"";
    body += std::to_string(pckId);
    body += "\",\"module\":\"";
    body += module;
    body += "\",\"content\":";
    body += content;
    body += "}";
    return FrameCodec::encodeFrame(body);
}

// Reads one whole frame's body (unscrambled bytes are not needed: the count of replies is what matters).
bool readFrame(int connection, std::string& body) {
    uint8_t header[FrameCodec::HEADER_SIZE];
    if (recv(connection, header, sizeof header, MSG_WAITALL) != static_cast<ssize_t>(sizeof header)) {
        return false;
    }
    body.resize(FrameCodec::decodeHeader(header));
    return body.empty() ||
           recv(connection, body.data(), body.size(), MSG_WAITALL) == static_cast<ssize_t>(body.size());
}

bool talk(int connection, const std::vector<std::string>& frames) {
    std::string all;
    for (const auto& frame : frames) {
        all += frame;
    }
    if (!netbench::sendAll(connection, all.data(), all.size())) {
        return false;
    }
    std::string body;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!readFrame(connection, body)) {
            return false;
        }
    }
    return true;
}

void BareSocketStartUp(benchmark::State& state) {
    LobbyServer server;
    const std::string verify = envelope(
        1, "control",
        R"({"operation":"verifyVersion","code_version":"1.0.5","resource_version_id":"0","platform":"android"})");
    const std::string login = envelope(
        2, "main",
        R"({"operation":"login","account":"bench","sex":"1","password":"pw","version":"1.0.5","platform":"android"})");
    std::vector<std::string> syncs;
    int pckId = 3;
    for (const auto& request : AFTER_LOGIN) {
        std::string content = R"({"operation":")";
        content += request[1];
        content += "\"}";
        syncs.push_back(envelope(pckId++, request[0], content));
    }
    for (auto _ : state) {
        const int connection = netbench::connectToLoopback(server.port());
        const bool ok = connection >= 0 && talk(connection, {verify}) && talk(connection, {login}) &&
                        talk(connection, syncs);
        if (connection >= 0) {
            close(connection);
        }
        if (!ok) {
            state.SkipWithError("the exchange broke off");
            break;
        }
    }
}

} // namespace

BENCHMARK(LobbyStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareSocketStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
