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

    // Closes a previous descriptor, opens a stream socket of the family, turns on keep-alive
    // (5 s idle, 1 s between 2 probes) and connects, blocking. True when connected.
    bool CreateAndConnect(bool isIPv6, const void* address, socklen_t length);
    // Sends the whole buffer; the total sent, or -1 when a system send returned 0 or failed.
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
    int mSocket = -1;
};

} // namespace game
