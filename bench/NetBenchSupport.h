#pragma once

#include <engine/Log.h>

#include <rapidjson/document.h>

#include <cstddef>
#include <functional>
#include <string>
#include <thread>

namespace netbench {

// Drops the log texts while it lives; they are still formatted, as in the game.
class QuietLog {
public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::LogSink mPrevious;
};

// Serves each connection accepted on a free loopback port with the handler, one at a time, on a thread
// of its own; the handler returns when the connection is done, and the peer closes it.
class LoopbackPeer {
public:
    using Handler = std::function<void(int connection)>;

    explicit LoopbackPeer(Handler handler);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return mPort; }

private:
    void serve();

    Handler mHandler;
    int mPort = 0;
    int mListen = -1;
    std::thread mThread;
};

// A connected socket to the loopback port; -1 on failure.
int connectToLoopback(int port);
// False when the peer is gone before all was sent.
bool sendAll(int connection, const char* bytes, size_t length);

// The content of a typical in-fight request.
rapidjson::Document sampleContent();
// An envelope of that content with a filler member, exactly bodySize bytes when that is above its least size.
std::string sampleEnvelope(size_t bodySize);

} // namespace netbench
