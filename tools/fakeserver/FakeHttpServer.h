#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakeserver {

// A minimal HTTP/1.0 server on 127.0.0.1 for the game's downloads (resource packages, portraits): GET of a
// known path answers 200 with its body, anything else 404; each answer closes the connection. A trickling
// path promises a body and sends it one byte at a time, slowly, until the client hangs up. It serves one
// client at a time and stops on destruction or after a minute, whichever comes first.
class FakeHttpServer {
public:
    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // Call before the first request.
    void setBody(const std::string& path, const std::string& body);
    // Call before the first request: the path answers 200 with this Content-Length, then one byte
    // every TRICKLE_INTERVAL_MILLIS.
    void setTrickle(const std::string& path, size_t declaredLength);
    // "http://127.0.0.1:<port>/"; empty when the server could not listen.
    std::string baseUrl() const;
    // Paths requested so far, in order.
    std::vector<std::string> requests() const;

    static constexpr int TRICKLE_INTERVAL_MILLIS = 50;

private:
    void serve();
    void answer(int client);
    void trickle(int client, size_t declaredLength);

    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::chrono::steady_clock::time_point mEnd;
    mutable std::mutex mMutex;
    std::map<std::string, std::string> mBodies;
    std::map<std::string, size_t> mTrickles;
    std::vector<std::string> mRequests;
    std::thread mThread;
};

} // namespace fakeserver
