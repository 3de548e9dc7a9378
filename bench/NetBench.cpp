// Frames per second through the pet-fight client stack on loopback (envelope encoding, scrambling,
// sending, receiving, unscrambling, JSON decoding), against a plain loopback echo of the same bytes,
// both through the same echo server in the same run. The ratio is Echo / ClientStack items per second.
#include "NetBenchSupport.h"

#include "petfight/net/FrameCodec.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"
#include "petfight/net/SocketClient.h"

#include <engine/Log.h>

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Both benchmarks send this many frames before reading any back, so the wait for a round trip is
// spread over 32 frames.
constexpr int FRAMES_PER_BATCH = 32;

// Echoes every byte back as it comes.
void echoBytes(int connection) {
    // Without this, Nagle's algorithm could hold a small echo until earlier data is acknowledged,
    // and that wait would count as throughput.
    int yes = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    char buffer[65536];
    ssize_t received;
    // Zero means the other end closed and a negative value means an error; either ends the
    // handler, after which LoopbackPeer closes the connection.
    while ((received = recv(connection, buffer, sizeof(buffer), 0)) > 0) {
        if (!netbench::sendAll(connection, buffer, static_cast<size_t>(received))) {
            return;
        }
    }
}

// Building the content, sending, receiving and parsing all fall inside the timed loop. The log
// guard is declared before the server, so it is destroyed last and texts stay dropped until the
// server's thread has been joined.
void ClientStack(benchmark::State& state) {
    netbench::QuietLog quiet;
    netbench::LoopbackPeer server(echoBytes);
    game::SocketClient* client = game::SocketClient::createClient("127.0.0.1", server.port());
    while (!client->isConnected()) {
        std::this_thread::yield();
    }
    game::GameMessageManager* manager = game::GameMessageManager::getInstance();
    std::string received;
    for (auto _ : state) {
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            rapidjson::Document content = netbench::sampleContent();
            client->send(manager->constructSendMessage(game::GAME_FIGHT_1Pvs1P, content));
        }
        // Takes one message for each one sent, so no echo is left over for the next iteration.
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

// The frame is encoded once before timing starts, so the loop holds little but socket calls.
void Echo(benchmark::State& state) {
    netbench::LoopbackPeer server(echoBytes);
    rapidjson::Document content = netbench::sampleContent();
    game::GameMessageManager* manager = game::GameMessageManager::getInstance();
    const std::string frame =
        game::FrameCodec::encodeFrame(manager->constructSendMessage(game::GAME_FIGHT_1Pvs1P, content));
    game::GameMessageManager::destroyInstance();
    int connection = netbench::connectToLoopback(server.port());
    std::vector<char> buffer(frame.size());
    for (auto _ : state) {
        // One write per frame, as the client makes.
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            send(connection, frame.data(), frame.size(), MSG_NOSIGNAL);
        }
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            // MSG_WAITALL blocks until the full count has arrived. The body then overwrites the
            // header in the same buffer, as the bytes themselves are not needed.
            recv(connection, buffer.data(), game::FrameCodec::HEADER_SIZE, MSG_WAITALL);
            recv(connection, buffer.data(), frame.size() - game::FrameCodec::HEADER_SIZE, MSG_WAITALL);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * FRAMES_PER_BATCH);
    // Must happen before the server is destroyed: its destructor joins a thread that stays in recv
    // until this end closes.
    close(connection);
}

} // namespace

// Much of the work runs on other threads, which the benchmark thread's CPU time would miss, so
// rates use wall-clock time.
BENCHMARK(ClientStack)->UseRealTime();
BENCHMARK(Echo)->UseRealTime();
