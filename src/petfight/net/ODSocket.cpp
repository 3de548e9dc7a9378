#include "petfight/net/ODSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

namespace game {
namespace {

constexpr int KEEP_ALIVE_IDLE_SECONDS = 5;
constexpr int KEEP_ALIVE_INTERVAL_SECONDS = 1;
constexpr int KEEP_ALIVE_PROBES = 2;

void setIntOption(int descriptor, int level, int name, int value) {
    setsockopt(descriptor, level, name, &value, sizeof(value));
}

// The end of a bounded wait; an unbounded one never comes.
class Deadline {
public:
    explicit Deadline(int millis)
        : mBounded(millis >= 0),
          mAt(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(millis, 0))) {}

    // What is left of it for poll: -1 without a bound, 0 once it has passed.
    int remainingMillis() const {
        if (!mBounded) {
            return -1;
        }
        auto left =
            std::chrono::ceil<std::chrono::milliseconds>(mAt - std::chrono::steady_clock::now()).count();
        return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
    }

private:
    bool mBounded;
    std::chrono::steady_clock::time_point mAt;
};

// The number of descriptors ready; 0 (errno ETIMEDOUT) when the deadline passed first, -1 when poll failed.
int pollUntil(pollfd* waits, nfds_t count, const Deadline& deadline) {
    while (true) {
        int ready = poll(waits, count, deadline.remainingMillis());
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            errno = ETIMEDOUT;
        }
        return ready;
    }
}

bool setBlocking(int descriptor) {
    int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

ODSocket::~ODSocket() {
    Close();
}

int ODSocket::Init() {
    return 0;
}

int ODSocket::Clean() {
    return 0;
}

bool ODSocket::CreateAndConnect(bool isIPv6, const void* address, socklen_t length, int cancelDescriptor,
                                int waitMillis) {
    Close();
    // Non-blocking only while connecting, so that the wait for the handshake can be bounded and cut short.
    mSocket = socket(isIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (mSocket < 0) {
        mSocket = -1;
        return false;
    }
    setIntOption(mSocket, SOL_SOCKET, SO_KEEPALIVE, 1);
    setIntOption(mSocket, IPPROTO_TCP, TCP_KEEPIDLE, KEEP_ALIVE_IDLE_SECONDS);
    setIntOption(mSocket, IPPROTO_TCP, TCP_KEEPINTVL, KEEP_ALIVE_INTERVAL_SECONDS);
    setIntOption(mSocket, IPPROTO_TCP, TCP_KEEPCNT, KEEP_ALIVE_PROBES);
    int result = connect(mSocket, static_cast<const sockaddr*>(address), length);
    // An interrupted connect goes on in the background like one in progress.
    if (result != 0 && (errno == EINPROGRESS || errno == EINTR)) {
        result = finishConnect(cancelDescriptor, waitMillis);
    }
    if (result == 0 && setBlocking(mSocket)) {
        return true;
    }
    // Closing a socket that never connected fails its shutdown; the caller gets the connect's error.
    int error = errno;
    Close();
    errno = error;
    return false;
}

int ODSocket::finishConnect(int cancelDescriptor, int waitMillis) {
    pollfd waits[2] = {{mSocket, POLLOUT, 0}, {cancelDescriptor, POLLIN, 0}};
    if (pollUntil(waits, 2, Deadline(waitMillis)) <= 0) {
        return -1;
    }
    if (waits[1].revents & POLLIN) {
        errno = ECANCELED;
        return -1;
    }
    int error = 0;
    socklen_t length = sizeof(error);
    if (getsockopt(mSocket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        return -1;
    }
    if (error != 0) {
        errno = error;
        return -1;
    }
    return 0;
}

int ODSocket::Send(const void* buffer, size_t length, int flags) {
    const char* bytes = static_cast<const char*>(buffer);
    bool bounded = mSendTimeoutMillis >= 0;
    Deadline deadline(mSendTimeoutMillis);
    size_t total = 0;
    while (total < length) {
        // A bounded send never blocks in the system: it waits for room in poll, within the deadline.
        int systemFlags = flags | MSG_NOSIGNAL | (bounded ? MSG_DONTWAIT : 0);
        ssize_t sent = send(mSocket, bytes + total, length - total, systemFlags);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && bounded && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wait = {mSocket, POLLOUT, 0};
            if (pollUntil(&wait, 1, deadline) <= 0) {
                return -1;
            }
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

int ODSocket::GetError() {
    return errno;
}

} // namespace game
