#pragma once

#include "common/Subject.h"

#include <cstdint>
#include <string>

// The one small job the user is asked to do in the rooms. The value is a plain field: writers store it
// and call notify themselves when observers are to hear of it.
class TaskSubject : public Subject {
public:
    static constexpr const char* NAME = "TaskSubject";
    // Written for a value that names no task.
    static constexpr const char* ERROR_TASK = "error task";
    // A task's arrow is a child of this name on top of everything; whoever shows a new arrow removes the
    // old one by the name first.
    static constexpr const char* GUIDE_TASK_NODE_NAME = "GUIDE_TASK_NODE_NAME";
    static constexpr int GUIDE_TASK_Z_ORDER = 2147483647;

    enum Task : int32_t {
        DONE = 0,
        ACTION_EAT,
        UPLOAD_LOCATION,
        CHECK_WEATHER,
        CHAT_WITH_SPOUSE,
        ACTION_HAPPY,
    };

    TaskSubject() : Subject(NAME) {}

    // The protocol text of a task; ERROR_TASK outside 0..5.
    static std::string taskToString(int32_t task);
    // The task a protocol text names; DONE for any other text.
    static Task stringToTask(const std::string& text);

    Task mTask = DONE;
};
