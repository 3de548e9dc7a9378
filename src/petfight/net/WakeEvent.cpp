#include "petfight/net/WakeEvent.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace game {

WakeEvent::WakeEvent() : mDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeEvent::~WakeEvent() {
    if (mDescriptor >= 0) {
        close(mDescriptor);
    }
}

void WakeEvent::signal() {
    // Never read back: the counter stays non-zero, so every later wait ends at once too.
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(mDescriptor, &one, sizeof(one));
}

} // namespace game
