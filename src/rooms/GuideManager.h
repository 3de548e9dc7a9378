#pragma once

#include "bridge/channel/ConventionHandler.h"
#include "rooms/ProgressSubject.h"
#include "rooms/TaskSubject.h"

#include <rapidjson/document.h>

#include <string>

// The service module "newUserGuide", from "login" to "logout": holds the tutorial step the host decided
// and the current guide task. The map tutorials observe the progress subject, the rooms and grounds the
// task subject. Frame thread only.
class GuideManager : public ConventionHandler {
public:
    static constexpr const char* MODULE_NAME = "newUserGuide";
    static constexpr const char* OPERATION_INFORM_PROGRESS = "informProgress";
    static constexpr const char* OPERATION_INFORM_TASK = "informTask";
    static constexpr const char* PROGRESS = "PROGRESS";
    static constexpr const char* TASK = "TASK";
    static constexpr const char* MISSING_PROGRESS = "missing PROGRESS";
    static constexpr const char* MISSING_TASK = "missing TASK";
    // Seconds between two tutorial steps, for the tutorials that pause.
    static constexpr float GUIDE_TIME_BETWEEN_TWO_STEP = 1.0f;

    // Creates the manager on first use; the new manager registers itself as "newUserGuide".
    static GuideManager* getInstance();
    // Deletes the manager if there is one; it unregisters "newUserGuide" as it goes.
    static void destroyInstance();
    // Null when the manager does not exist; never creates it.
    static GuideManager* peekInstance();

    // Stores the step without notifying and tells the host {"OPERATION": "informProgress", "PROGRESS": text}.
    void setAndSendProgressMessage(ProgressSubject::Progress progress);

    ProgressSubject mProgressSubject;
    TaskSubject mTaskSubject;

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    GuideManager();
    ~GuideManager() override;

    // The last step of either tutorial ends it: progress 0. Then the progress subject notifies.
    std::string informProgress(const rapidjson::Value& content);
    // A task still shown is cleared first (one notification with 0), then the new one notifies.
    std::string informTask(const rapidjson::Value& content);

    static GuideManager* sInstance;
};
