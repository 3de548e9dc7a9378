#pragma once

#include "actors/CoupleAction.h"

#include <string>

namespace tivoro {

// The "bad" couple action: a full-screen animation over a black layer that swallows every touch for the
// action's seconds while the host vibrates the phone; then the finish callback runs. Without a running
// scene it finishes at once.
class CoupleActionBad : public CoupleAction {
public:
    static const std::string LOVE_LOVE_NODE_NAME;
    static const std::string BLACK_LAYER_NODE_NAME;
    static const std::string ARMATURE_PICTURE;
    static const std::string ARMATURE_PLIST;
    static const std::string ARMATURE_FILE;
    static const std::string ARMATURE_NAME;
    static const std::string TRANSPARENT_PICTURE;
    static const char* const OPERATION_VIBRATE;
    static const char* const MILLI_SECOND;

    CoupleActionBad(Ground* ground, float seconds, Callback finish)
        : CoupleAction(ground, {}, seconds, nullptr, std::move(finish))
    {
    }

    void start() override;
    void stop() override;

private:
    static void removeOverlay();
    void sendVibrate() const;
};

} // namespace tivoro
