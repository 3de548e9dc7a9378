#pragma once

#include <sys/socket.h>

#include <cstddef>

namespace game {

// A thin TCP socket wrapper holding one descriptor (-1 when none). Sending never raises SIGPIPE.
// The descriptor is released only by Close (or the destructor), which shuts the socket down first;
// another thread's blocked Recv is woken by Shutdown, which keeps the descriptor number taken so it
// cannot be handed to a newer socket while that thread still holds it.
class ODSocket {
public:
    ODSocket() = default;
    ~ODSocket();
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // Nothing to set up or tear down on this platform; both return 0.
    static int Init();
    static int Clean();

    static constexpr int NO_BOUND = -1;

    // Closes a previous descriptor, opens a stream socket of the family, turns on keep-alive
    // (5 s idle, 1 s between 2 probes) and connects. The wait for the handshake ends after waitMillis
    // (ETIMEDOUT) or as soon as cancelDescriptor turns readable (ECANCELED); -1 leaves either out.
    // True when connected; else the descriptor is released and GetError() gives the connect's own error.
    bool CreateAndConnect(bool isIPv6, const void* address, socklen_t length, int cancelDescriptor = -1,
                          int waitMillis = NO_BOUND);
    // Bounds each later Send as a whole: a server that takes nothing for that long fails it (ETIMEDOUT).
    void SetSendTimeout(int millis) { mSendTimeoutMillis = millis; }
    // Sends the whole buffer; the total sent, or -1 when a system send returned 0 or failed, or the
    // send time-out passed.
    int Send(const void* buffer, size_t length, int flags = 0);
    // One system receive; its result.
    int Recv(void* buffer, size_t length, int flags = 0);
    // Ends both directions and wakes a receive blocked in another thread; the descriptor stays open.
    void Shutdown();
    // Shuts the socket down and releases the descriptor.
    void Close();
    // The system error number of the last failed call on this thread.
    static int GetError();

    int descriptor() const { return mSocket; }

private:
    // Waits for the handshake of a connect in progress; 0 when it succeeded, else -1 with errno set.
    int finishConnect(int cancelDescriptor, int waitMillis);

    int mSocket = -1;
    int mSendTimeoutMillis = NO_BOUND;
};

} // namespace game
