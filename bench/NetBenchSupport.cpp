/*
 * Provides the loopback server, socket helpers and sample messages that the network benchmarks run
 * on. A LoopbackPeer listens on a port picked by the system and runs its handler on its own
 * thread, while the benchmark connects to that port from another. Sample envelopes are built
 * through the shared message manager, which is destroyed again afterwards.
 */
#include "NetBenchSupport.h"

#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace netbench {
namespace {

constexpr int LISTEN_BACKLOG = 4;
constexpr const char* FILLER_MEMBER = "filler";

// Both the address and the port must be in network byte order, hence the conversions. Port 0 asks
// bind for a free port.
sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

} // namespace

// Installing the empty sink hands back the one it replaces, which is kept so that the destructor
// can restore it.
QuietLog::QuietLog() : mPrevious(engine::setLogSink([](const std::string&) {})) {}

QuietLog::~QuietLog() {
    engine::setLogSink(std::move(mPrevious));
}

LoopbackPeer::LoopbackPeer(Handler handler) : mHandler(std::move(handler)) {
    mListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof(address);
    // After bind has chosen the port, getsockname writes it into the address. If any of the three
    // steps fails, the port stays 0.
    if (bind(mListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        listen(mListen, LISTEN_BACKLOG) == 0 &&
        getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        mPort = ntohs(address.sin_port);
    }
    // Started last, since the thread uses the listening socket and the handler at once.
    mThread = std::thread([this] { serve(); });
}

LoopbackPeer::~LoopbackPeer() {
    // Wakes the blocked accept.
    shutdown(mListen, SHUT_RDWR);
    close(mListen);
    // Waits for a running handler too, so clients must have closed their connections by now or
    // this blocks.
    mThread.join();
}

void LoopbackPeer::serve() {
    while (true) {
        int connection = accept(mListen, nullptr, nullptr);
        // A failed accept, as after the destructor's shutdown, is what ends the thread.
        if (connection < 0) {
            return;
        }
        mHandler(connection);
        close(connection);
    }
}

int connectToLoopback(int port) {
    int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(port);
    if (connection >= 0 && connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

// Loops because send may take only part of the bytes: if 60 of 100 go out, the next call starts at
// byte 60 with 40 left. A length of zero succeeds without a call.
bool sendAll(int connection, const char* bytes, size_t length) {
    while (length > 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the process.
        ssize_t sent = send(connection, bytes, length, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        length -= static_cast<size_t>(sent);
    }
    return true;
}

// The literals are referenced, not copied, which is fine as they outlive any document. Numbers are
// sent as strings.
rapidjson::Document sampleContent() {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember("operation", "myPetAttack", allocator);
    content.AddMember("angle", "45", allocator);
    content.AddMember("power", "87", allocator);
    content.AddMember("position_x", "1234", allocator);
    content.AddMember("position_y", "567", allocator);
    content.AddMember("wind", "-3", allocator);
    content.AddMember("round", "12", allocator);
    content.AddMember("skill", "skill_fire_ball_level_two", allocator);
    content.AddMember("prop", "prop_double_damage", allocator);
    return content;
}

std::string sampleEnvelope(size_t bodySize) {
    game::GameMessageManager* manager = game::GameMessageManager::getInstance();
    auto envelopeWithFiller = [manager](size_t fillerSize) {
        rapidjson::Document content = sampleContent();
        std::string filler(fillerSize, 'f');
        content.AddMember(rapidjson::StringRef(FILLER_MEMBER),
                          rapidjson::Value(filler.c_str(), static_cast<rapidjson::SizeType>(filler.size()),
                                           content.GetAllocator()),
                          content.GetAllocator());
        return manager->constructSendMessage(game::GAME_FIGHT_1Pvs1P, content);
    };
    // The envelope with an empty filler gives the least size, and the filler makes up the rest,
    // one byte per 'f' as that letter needs no JSON escape. If the least size were 200, a body of
    // 256 would take 56 letters; a body of 200 or less leaves the envelope as it is.
    std::string envelope = envelopeWithFiller(0);
    if (envelope.size() < bodySize) {
        envelope = envelopeWithFiller(bodySize - envelope.size());
    }
    // Comes after the last use of the lambda, which holds the manager's pointer.
    game::GameMessageManager::destroyInstance();
    return envelope;
}

} // namespace netbench
