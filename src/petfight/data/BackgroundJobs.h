#pragma once

#include <functional>

namespace game {

// The worker threads of the module's downloads, one per job. A job hands results to the main thread
// through the post function it is given; what a job posts is dropped once cancelAll has run. Start
// and cancel on the main thread only; the director must outlive the jobs (cancelAll before it goes).
class BackgroundJobs {
public:
    using MainThreadCall = std::function<void()>;
    using Post = std::function<void(MainThreadCall call)>;
    using Work = std::function<void(const Post& post)>;

    static void start(Work work);
    // Asks running jobs to stop, waits for their threads and drops what they posted.
    static void cancelAll();
    // Polled by the workers while they transfer.
    static bool isCancelled();
};

} // namespace game
