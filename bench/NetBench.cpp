// Frames per second through the pet-fight client stack on loopback (envelope encoding, scrambling,
// sending, receiving, unscrambling, JSON decoding), against a plain loopback echo of the same bytes,
// both through the same echo server in the same run. The ratio is Echo / ClientStack items per second.
#include "petfight/net/FrameCodec.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"
#include "petfight/net/SocketClient.h"

#include <engine/Log.h>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int FRAMES_PER_BATCH = 32;

// Echoes every byte of each accepted connection back to it, one connection at a time.
class EchoServer {
public:
    EchoServer() {
        mListen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(mListen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(mListen, 4);
        socklen_t length = sizeof(address);
        getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        mThread = std::thread([this] { serve(); });
    }

    ~EchoServer() {
        shutdown(mListen, SHUT_RDWR);
        close(mListen);
        mThread.join();
    }

    int port() const { return mPort; }

private:
    void serve() {
        while (true) {
            int connection = accept(mListen, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            int yes = 1;
            setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
            char buffer[65536];
            ssize_t received;
            while ((received = recv(connection, buffer, sizeof(buffer), 0)) > 0) {
                ssize_t offset = 0;
                while (offset < received) {
                    ssize_t sent = send(connection, buffer + offset, received - offset, MSG_NOSIGNAL);
                    if (sent <= 0) {
                        break;
                    }
                    offset += sent;
                }
            }
            close(connection);
        }
    }

    int mListen = -1;
    int mPort = 0;
    std::thread mThread;
};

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

class QuietLog {
public:
    QuietLog() : mPrevious(engine::setLogSink([](const std::string&) {})) {}
    ~QuietLog() { engine::setLogSink(std::move(mPrevious)); }

private:
    engine::LogSink mPrevious;
};

void ClientStack(benchmark::State& state) {
    QuietLog quiet;
    EchoServer server;
    game::SocketClient* client = game::SocketClient::createClient("127.0.0.1", server.port());
    while (!client->isConnected()) {
        std::this_thread::yield();
    }
    game::GameMessageManager* manager = game::GameMessageManager::getInstance();
    std::string received;
    for (auto _ : state) {
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            rapidjson::Document content = sampleContent();
            client->send(manager->constructSendMessage(game::GAME_FIGHT_1Pvs1P, content));
        }
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            while (!client->checkRecvMessage(received)) {
                std::this_thread::yield();
            }
            rapidjson::Document document;
            document.Parse(received.c_str(), received.size());
            benchmark::DoNotOptimize(manager->validMessage(document));
        }
    }
    state.SetItemsProcessed(state.iterations() * FRAMES_PER_BATCH);
    game::SocketClient::destroyClient(client);
    while (game::SocketClient::liveClientCount() > 0) {
        std::this_thread::yield();
    }
    game::GameMessageManager::destroyInstance();
}

void Echo(benchmark::State& state) {
    EchoServer server;
    rapidjson::Document content = sampleContent();
    game::GameMessageManager* manager = game::GameMessageManager::getInstance();
    const std::string frame = game::FrameCodec::encodeFrame(manager->constructSendMessage(game::GAME_FIGHT_1Pvs1P, content));
    game::GameMessageManager::destroyInstance();
    int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    std::vector<char> buffer(frame.size());
    for (auto _ : state) {
        // The same two writes per frame as the client makes (header, then body).
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            send(connection, frame.data(), game::FrameCodec::HEADER_SIZE, MSG_NOSIGNAL);
            send(connection, frame.data() + game::FrameCodec::HEADER_SIZE, frame.size() - game::FrameCodec::HEADER_SIZE,
                 MSG_NOSIGNAL);
        }
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            recv(connection, buffer.data(), game::FrameCodec::HEADER_SIZE, MSG_WAITALL);
            recv(connection, buffer.data(), frame.size() - game::FrameCodec::HEADER_SIZE, MSG_WAITALL);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * FRAMES_PER_BATCH);
    close(connection);
}

} // namespace

BENCHMARK(ClientStack)->UseRealTime();
BENCHMARK(Echo)->UseRealTime();
