/*
 * Converts guide tasks to and from their protocol texts through one table indexed by the task's
 * value, so both directions agree while the table keeps the enum's order.
 */
#include "rooms/TaskSubject.h"

#include <array>

namespace {

// Protocol texts of tasks 0..5, in value order.
const std::array<const char*, TaskSubject::ACTION_HAPPY + 1> TASK_TEXTS{{
    "done",
    "actionEat",
    "uploadLocation",
    "checkWeather",
    "chatWithSpouse",
    "actionHappy",
}};

} // namespace

std::string TaskSubject::taskToString(int32_t task) {
    if (task < 0 || task >= static_cast<int32_t>(TASK_TEXTS.size())) {
        return ERROR_TASK;
    }
    return TASK_TEXTS[static_cast<size_t>(task)];
}

TaskSubject::Task TaskSubject::stringToTask(const std::string& text) {
    for (size_t i = 0; i < TASK_TEXTS.size(); ++i) {
        if (text == TASK_TEXTS[i]) {
            return static_cast<Task>(i);
        }
    }
    // ERROR_TASK is not in the table, so 9 becomes "error task" and reads back as DONE.
    return DONE;
}
