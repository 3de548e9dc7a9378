#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace stagetest {

// A minimal HTTP/1.0 server on 127.0.0.1 for download tests: GET of a known path answers 200 with its
// body, anything else 404; each answer closes the connection. It stops on destruction or after a
// minute, whichever comes first.
class TinyHttpServer {
public:
    TinyHttpServer();
    ~TinyHttpServer();
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    // Call before the first request.
    void setBody(const std::string& path, const std::string& body);
    // "http://127.0.0.1:<port>/"; empty when the server could not listen.
    std::string baseUrl() const;
    // Paths requested so far, in order.
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(int client);

    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    mutable std::mutex mMutex;
    std::map<std::string, std::string> mBodies;
    std::vector<std::string> mRequests;
    std::thread mThread;
};

} // namespace stagetest
