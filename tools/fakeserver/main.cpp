// fake-petfight-server [--port N] [--seconds N]
// Serves the pet-fight frame format on 127.0.0.1 (port 9000 by default), plays the lobby's side of the
// protocol and its random-match fights, and logs every frame it receives; stops on SIGINT/SIGTERM or
// after the given seconds.
#include "fakeserver/FakeFightPlay.h"
#include "fakeserver/FakePetFightServer.h"
#include "fakeserver/LobbyPlay.h"

#include "petfight/net/NetSettings.h"
#include "petfight/net/Protocol.h"
#include "petfight/net/SecretMask.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) {
    gStop = 1;
}

} // namespace

int main(int argc, char** argv) {
    int port = game::NetSettings::get().serverPort;
    long seconds = 0;
    for (int i = 1; i < argc; i += 2) {
        bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--port") == 0) {
            port = std::atoi(argv[i + 1]);
        } else if (hasValue && std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::atol(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--seconds N]\n", argv[0]);
            return 2;
        }
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "invalid port %d\n", port);
        return 2;
    }
    fakeserver::FakePetFightServer server;
    fakeserver::LobbyPlay lobby(server);
    fakeserver::FakeFightPlay fights(server);
    if (!server.start(static_cast<uint16_t>(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::vector<size_t> shown;
    auto started = std::chrono::steady_clock::now();
    while (!gStop) {
        if (seconds > 0 && std::chrono::steady_clock::now() - started >= std::chrono::seconds(seconds)) {
            break;
        }
        server.waitUntil([] { return gStop != 0; }, std::chrono::milliseconds(200));
        size_t connections = server.connectionCount();
        shown.resize(connections, 0);
        for (size_t connection = 0; connection < connections; ++connection) {
            std::vector<fakeserver::ReceivedFrame> frames = server.frames(connection);
            for (; shown[connection] < frames.size(); ++shown[connection]) {
                std::printf("[%zu] %s\n", connection,
                            game::SecretMask::mask(frames[shown[connection]].body).c_str());
            }
        }
        std::fflush(stdout);
    }
    server.stop();
    return 0;
}
