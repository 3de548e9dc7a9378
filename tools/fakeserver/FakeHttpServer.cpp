/*
 * Serves canned HTTP answers on a loopback port picked by the system. The constructor binds the
 * listener and then starts one thread; that thread accepts a client, reads its request, looks up
 * the path and closes the connection before it takes the next. The path tables and the request log
 * are shared with the callers' threads under mMutex. The stop flag and a fixed end time are
 * checked between polls and between trickled bytes, so both loops end without being interrupted.
 */
#include "fakeserver/FakeHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace fakeserver {
namespace {

constexpr auto LIFETIME = std::chrono::seconds(60);
// Bounds how long an idle serve() takes to see mStop, and so how long the destructor waits in
// join().
constexpr int POLL_MILLIS = 50;

void sendAll(int socket, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // A send may take only part of the bytes, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that
        // would end the process.
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

} // namespace

FakeHttpServer::FakeHttpServer() {
    mListener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (mListener < 0 || ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(mListener, 8) != 0 ||
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (mListener >= 0) {
            ::close(mListener);
        }
        mListener = -1;
        return;
    }
    // Port 0 let the system choose, so the real number is known only after getsockname. The thread
    // starts last because it reads mListener and mEnd without a lock.
    mPort = ntohs(address.sin_port);
    mEnd = std::chrono::steady_clock::now() + LIFETIME;
    mThread = std::thread([this] { serve(); });
}

FakeHttpServer::~FakeHttpServer() {
    mStop = true;
    if (mThread.joinable()) {
        // The thread polls mListener, so it must be finished before the descriptor is closed.
        mThread.join();
    }
    if (mListener >= 0) {
        ::close(mListener);
    }
}

void FakeHttpServer::setBody(const std::string& path, const std::string& body) {
    std::lock_guard<std::mutex> lock(mMutex);
    mBodies[path] = body;
}

void FakeHttpServer::setTrickle(const std::string& path, size_t declaredLength) {
    std::lock_guard<std::mutex> lock(mMutex);
    mTrickles[path] = declaredLength;
}

std::string FakeHttpServer::baseUrl() const {
    return mListener < 0 ? std::string() : "http://127.0.0.1:" + std::to_string(mPort) + "/";
}

std::vector<std::string> FakeHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

void FakeHttpServer::serve() {
    while (!mStop && std::chrono::steady_clock::now() < mEnd) {
        pollfd listening{mListener, POLLIN, 0};
        if (::poll(&listening, 1, POLL_MILLIS) <= 0) {
            continue;
        }
        const int client = ::accept(mListener, nullptr, nullptr);
        if (client >= 0) {
            answer(client);
            ::close(client);
        }
    }
}

void FakeHttpServer::answer(int client) {
    std::string request;
    char buffer[1024];
    // The whole buffer is searched again after each read, so a blank line split across two reads
    // is still found. The 2000 ms poll keeps a mute client from holding up the single thread for
    // good.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0) {
            return;
        }
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            return;
        }
        request.append(buffer, static_cast<size_t>(n));
    }
    const size_t start = request.find(' ');
    const size_t stop = start == std::string::npos ? std::string::npos : request.find(' ', start + 1);
    // For "GET /a.zip HTTP/1.0" start is 3 and stop is 10, so six characters from index 4 give
    // "/a.zip". Without two spaces the path is empty, and is still logged.
    const std::string path =
        stop == std::string::npos ? std::string() : request.substr(start + 1, stop - start - 1);
    std::string body;
    bool found = false;
    size_t trickleLength = 0;
    {
        // The answer is copied out under the lock and sent after it, so a slow client does not
        // block requests() or setBody().
        std::lock_guard<std::mutex> lock(mMutex);
        mRequests.push_back(path);
        auto trickling = mTrickles.find(path);
        if (trickling != mTrickles.end()) {
            trickleLength = trickling->second;
        }
        auto it = mBodies.find(path);
        if (it != mBodies.end()) {
            body = it->second;
            found = true;
        }
    }
    // A trickle wins over a body set for the same path; a declared length of 0 falls through to
    // the body lookup.
    if (trickleLength > 0) {
        trickle(client, trickleLength);
        return;
    }
    const std::string head = found ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n";
    sendAll(client,
            head + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void FakeHttpServer::trickle(int client, size_t declaredLength) {
    sendAll(client, "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(declaredLength) +
                        "\r\nConnection: close\r\n\r\n");
    char buffer[256];
    // At 50 ms a byte, a declared length of 100 takes about 5 seconds with a quiet client.
    for (size_t sent = 0; sent < declaredLength && !mStop && std::chrono::steady_clock::now() < mEnd;
         ++sent) {
        // Waiting for the client's bytes paces the trickle and notices the hang-up at once.
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, TRICKLE_INTERVAL_MILLIS) > 0 &&
            ::recv(client, buffer, sizeof(buffer), 0) <= 0) {
            return;
        }
        if (::send(client, "x", 1, MSG_NOSIGNAL) != 1) {
            return;
        }
    }
}

} // namespace fakeserver
