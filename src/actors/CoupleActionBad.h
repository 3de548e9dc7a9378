#pragma once

#include "actors/CoupleAction.h"

#include <string>

namespace tivoro {

// The "bad" couple action: a full-screen animation over a black layer that swallows every touch for the
// action's seconds while the host vibrates the phone; then the finish callback runs. Without a running
// scene it finishes at once.
class CoupleActionBad : public CoupleAction {
public:
    static constexpr const char* LOVE_LOVE_NODE_NAME = "LOVE_LOVE";
    static constexpr const char* BLACK_LAYER_NODE_NAME = "BLACK_LAYER";
    static constexpr const char* ARMATURE_PICTURE = "stage/person/bedRoom/lovelove/lovelove0.png";
    static constexpr const char* ARMATURE_PLIST = "stage/person/bedRoom/lovelove/lovelove0.plist";
    static constexpr const char* ARMATURE_FILE = "stage/person/bedRoom/lovelove/lovelove.ExportJson";
    static constexpr const char* ARMATURE_NAME = "lovelove";
    static constexpr const char* TRANSPARENT_PICTURE = "stage/default/transparent.png";
    static constexpr const char* OPERATION_VIBRATE = "vibrate";
    static constexpr const char* MILLI_SECOND = "MILLI_SECOND";

    CoupleActionBad(Ground* ground, float seconds, Callback finish)
        : CoupleAction(ground, {}, seconds, nullptr, std::move(finish)) {}

    void start() override;
    void stop() override;

private:
    static void removeOverlay();
    void sendVibrate() const;
};

} // namespace tivoro
