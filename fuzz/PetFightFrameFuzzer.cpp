// libFuzzer target for the pet-fight receive path: every input is what a server sends on one
// connection, written before scrambling (each frame a 4-byte little-endian length and the message),
// so that the mutator works on readable JSON. The target scrambles the whole input (the scrambler maps
// each byte alone, so every wire stream is reachable), cuts it into frames the way the receive thread
// cuts the socket stream, and routes each message through the message manager to handlers and reply
// callbacks that unregister, re-register and destroy while they run.
#include "FuzzSupport.h"

#include "petfight/net/Encrypt.h"
#include "petfight/net/FrameCodec.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"
#include "petfight/net/SecretMask.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using game::FrameCodec;
using game::GameMessageManager;

// Reply numbers with a waiting callback at the start of every connection.
constexpr int kFirstPckId = 1;
constexpr int kAddedPckId = 4;

class Receiver : public GameMessageManager::Handler {
public:
    using Reaction = void (*)();
    explicit Receiver(Reaction reaction) : mReaction(reaction) {}
    void handleGameMessage(const std::string& message) override {
        if (message.empty()) {
            stagefuzz::invariantBroken("a handler was given an empty push");
        }
        mReaction();
    }

private:
    Reaction mReaction;
};

GameMessageManager* manager();

// The second "main" handler; the first takes it off the list and back on, push by push.
Receiver gSecondMain([] {});
Receiver gFirstMain([] {
    GameMessageManager* current = manager();
    if (!current->unRegisterMessageHandler(&gSecondMain, game::GAME_MAIN)) {
        current->registerMessageHandler(&gSecondMain, game::GAME_MAIN);
    }
});
Receiver gFight([] {});
// Destroys the manager from inside its own routing, as a screen closing the game may.
Receiver gCloser([] { GameMessageManager::destroyInstance(); });

// The manager of the current connection, made with its handlers and callbacks on first use.
GameMessageManager* manager() {
    if (GameMessageManager::hasInstance()) {
        return GameMessageManager::getInstance();
    }
    GameMessageManager* made = GameMessageManager::getInstance();
    made->registerMessageHandler(&gFirstMain, game::GAME_MAIN);
    made->registerMessageHandler(&gSecondMain, game::GAME_MAIN);
    made->registerMessageHandler(&gFight, game::GAME_FIGHT_1Pvs1P);
    made->registerMessageHandler(&gCloser, game::GAME_FIGHT_HONEY);
    made->addRespondCallback(
        kFirstPckId, [](const rapidjson::Document&) { manager()->removeRespondCallback(kFirstPckId); });
    made->addRespondCallback(kFirstPckId + 1, [](const rapidjson::Document& document) {
        if (!document.IsObject()) {
            stagefuzz::invariantBroken("a reply callback was given a document that is not an object");
        }
        manager()->addRespondCallback(kAddedPckId, [](const rapidjson::Document&) {});
    });
    made->addRespondCallback(kFirstPckId + 2, [](const rapidjson::Document&) {
        manager()->unRegisterAllMessageHanler(&gFirstMain);
    });
    return made;
}

// One message as the receive thread queues it and the poll hands it on.
void deliver(const std::string& message) {
    (void)game::SecretMask::mask(message);
    manager()->recvMessage(message);
}

// The scrambled frame must be exactly what the sending side makes of the same message.
void checkAgainstEncoder(const uint8_t* scrambledFrame, const std::string& message) {
    const std::string encoded = FrameCodec::encodeFrame(message);
    if (encoded.size() != FrameCodec::HEADER_SIZE + message.size() ||
        std::memcmp(encoded.data(), scrambledFrame, encoded.size()) != 0) {
        stagefuzz::invariantBroken("a received frame differs from the encoding of its message");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (stagefuzz::quietLogs(), true);
    (void)ready;
    std::vector<uint8_t> wire(data, data + size);
    game::Encrypt::encode(wire.data(), wire.size());
    size_t at = 0;
    // Stops where the receive thread would close the connection: a short header, a length over the
    // cap, or a body cut short.
    while (wire.size() - at >= FrameCodec::HEADER_SIZE) {
        const uint32_t length = FrameCodec::decodeHeader(wire.data() + at);
        if (length > FrameCodec::MAX_BODY_SIZE || wire.size() - at - FrameCodec::HEADER_SIZE < length) {
            break;
        }
        std::vector<uint8_t> body(wire.begin() + static_cast<std::ptrdiff_t>(at + FrameCodec::HEADER_SIZE),
                                  wire.begin() +
                                      static_cast<std::ptrdiff_t>(at + FrameCodec::HEADER_SIZE + length));
        game::Encrypt::decode(body.data(), body.size());
        const std::string message(reinterpret_cast<const char*>(body.data()), body.size());
        checkAgainstEncoder(wire.data() + at, message);
        deliver(message);
        at += FrameCodec::HEADER_SIZE + length;
    }
    GameMessageManager::destroyInstance();
    return 0;
}
