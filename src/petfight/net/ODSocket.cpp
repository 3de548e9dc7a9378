#include "petfight/net/ODSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cerrno>

namespace game {
namespace {

constexpr int KEEP_ALIVE_IDLE_SECONDS = 5;
constexpr int KEEP_ALIVE_INTERVAL_SECONDS = 1;
constexpr int KEEP_ALIVE_PROBES = 2;

void setIntOption(int descriptor, int level, int name, int value) {
    setsockopt(descriptor, level, name, &value, sizeof(value));
}

} // namespace

ODSocket::~ODSocket() { Close(); }

int ODSocket::Init() { return 0; }

int ODSocket::Clean() { return 0; }

bool ODSocket::CreateAndConnect(bool isIPv6, const void* address, socklen_t length) {
    Close();
    mSocket = socket(isIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (mSocket < 0) {
        mSocket = -1;
        return false;
    }
    setIntOption(mSocket, SOL_SOCKET, SO_KEEPALIVE, 1);
    setIntOption(mSocket, IPPROTO_TCP, TCP_KEEPIDLE, KEEP_ALIVE_IDLE_SECONDS);
    setIntOption(mSocket, IPPROTO_TCP, TCP_KEEPINTVL, KEEP_ALIVE_INTERVAL_SECONDS);
    setIntOption(mSocket, IPPROTO_TCP, TCP_KEEPCNT, KEEP_ALIVE_PROBES);
    int result;
    do {
        result = connect(mSocket, static_cast<const sockaddr*>(address), length);
    } while (result < 0 && errno == EINTR);
    return result == 0;
}

int ODSocket::Send(const void* buffer, size_t length, int flags) {
    const char* bytes = static_cast<const char*>(buffer);
    size_t total = 0;
    while (total < length) {
        ssize_t sent = send(mSocket, bytes + total, length - total, flags | MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return -1;
        }
        total += static_cast<size_t>(sent);
    }
    return static_cast<int>(total);
}

int ODSocket::Recv(void* buffer, size_t length, int flags) {
    ssize_t received;
    do {
        received = recv(mSocket, buffer, length, flags);
    } while (received < 0 && errno == EINTR);
    return static_cast<int>(received);
}

void ODSocket::Shutdown() {
    if (mSocket >= 0) {
        shutdown(mSocket, SHUT_RDWR);
    }
}

void ODSocket::Close() {
    if (mSocket >= 0) {
        Shutdown();
        close(mSocket);
        mSocket = -1;
    }
}

int ODSocket::GetError() { return errno; }

} // namespace game
