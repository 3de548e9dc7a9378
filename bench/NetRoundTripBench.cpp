// One frame's round trip through the pet-fight client (one write, the receive thread, the queue the game
// polls) against a raw ping-pong of the same frame bytes over a plain loopback socket, at each body size.
// Both are answered by the same peer which, like a real server, reads a whole frame before it writes it
// back in one piece: a header that left alone would make every round trip wait for the peer's delayed
// acknowledgement. The ratio is ClientRoundTrip / RawPingPong time per round trip; the goal is 1.3 at most.
#include "NetBenchSupport.h"

#include "petfight/net/FrameCodec.h"
#include "petfight/net/SocketClient.h"

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using game::FrameCodec;

constexpr size_t READ_CHUNK = 65536;

// Writes every whole frame it has read back to the connection in one piece. Frames are read into one buffer
// and sent from it: a copy of each frame into a growing stream would cost the peer more or less, run by run,
// with where the allocator happened to put the two, and so would blur the comparison.
void echoFrames(int connection) {
    std::vector<char> buffer(READ_CHUNK);
    size_t filled = 0;
    ssize_t received;
    while ((received = recv(connection, buffer.data() + filled, buffer.size() - filled, 0)) > 0) {
        filled += static_cast<size_t>(received);
        size_t offset = 0;
        while (filled - offset >= FrameCodec::HEADER_SIZE) {
            size_t frameSize =
                FrameCodec::HEADER_SIZE +
                FrameCodec::decodeHeader(reinterpret_cast<const uint8_t*>(buffer.data() + offset));
            if (filled - offset < frameSize) {
                break;
            }
            if (!netbench::sendAll(connection, buffer.data() + offset, frameSize)) {
                return;
            }
            offset += frameSize;
        }
        // The start of a frame not yet whole moves to the front, with room for all of it.
        std::memmove(buffer.data(), buffer.data() + offset, filled - offset);
        filled -= offset;
        if (filled >= FrameCodec::HEADER_SIZE) {
            size_t frameSize = FrameCodec::HEADER_SIZE +
                               FrameCodec::decodeHeader(reinterpret_cast<const uint8_t*>(buffer.data()));
            buffer.resize(std::max(buffer.size(), frameSize));
        }
    }
}

void ClientRoundTrip(benchmark::State& state) {
    netbench::QuietLog quiet;
    netbench::LoopbackPeer peer(echoFrames);
    const std::string message = netbench::sampleEnvelope(static_cast<size_t>(state.range(0)));
    game::SocketClient* client = game::SocketClient::createClient("127.0.0.1", peer.port());
    while (!client->isConnected()) {
        std::this_thread::yield();
    }
    std::string received;
    for (auto _ : state) {
        if (!client->send(message)) {
            state.SkipWithError("send failed");
            break;
        }
        // Polled as fast as the receive thread lets it; each empty poll yields the core, which on a busy
        // machine is what lets the receive thread run at all.
        while (!client->checkRecvMessage(received)) {
            if (!client->isConnected()) {
                state.SkipWithError("connection lost");
                break;
            }
            std::this_thread::yield();
        }
    }
    game::SocketClient::destroyClient(client);
    while (game::SocketClient::liveClientCount() > 0) {
        std::this_thread::yield();
    }
}

void RawPingPong(benchmark::State& state) {
    netbench::LoopbackPeer peer(echoFrames);
    const std::string frame =
        FrameCodec::encodeFrame(netbench::sampleEnvelope(static_cast<size_t>(state.range(0))));
    int connection = netbench::connectToLoopback(peer.port());
    std::vector<char> buffer(frame.size());
    for (auto _ : state) {
        if (!netbench::sendAll(connection, frame.data(), frame.size()) ||
            recv(connection, buffer.data(), buffer.size(), MSG_WAITALL) !=
                static_cast<ssize_t>(buffer.size())) {
            state.SkipWithError("ping-pong failed");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    close(connection);
}

} // namespace

BENCHMARK(ClientRoundTrip)->Arg(256)->Arg(2048)->Arg(16384)->UseRealTime();
BENCHMARK(RawPingPong)->Arg(256)->Arg(2048)->Arg(16384)->UseRealTime();
