#pragma once

#include "bridge/host/StageDelegate.h"
#include "support/HostSpy.h"

#include <engine/Clock.h>
#include <engine/Geometry.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class SceneModule;

namespace shopstest {

// The whole core over the demo asset pack, the host a spy, a couple logged in (I am the boy unless
// a test logs in again), the local time noon; modules are loaded through "loadModule" and driven by
// host texts, frames and taps.
class ShopTestScene : public ::testing::Test {
public:
    static void tap(const engine::Vec2& point);
    static void frames(int count);
    static void seconds(double seconds);
    // Captures the screen after the next frames into the file; whether it was written.
    static bool captureScreenTo(const std::string& path);
    // Host texts: one owned or sale element from its members written as "KEY":"value" pairs.
    static std::string element(const std::vector<std::pair<std::string, std::string>>& members);

protected:
    void SetUp() override;
    void TearDown() override;

    // Logs in with my sex ("boy" or "girl").
    void login(const std::string& mySex);
    // "loadModule" of the module with the INIT_DATA array text; returns the answer's REASON.
    std::string load(const std::string& module, const std::string& initData = "[]");
    // A request for the module with the CONTENT text; returns the answer's REASON.
    std::string request(const std::string& module, const std::string& content);
    // The raw text delivered as the host would.
    static void deliver(const std::string& text);
    // The loaded module of that name, or null.
    template <typename T> T* module(const std::string& name) const { return dynamic_cast<T*>(find(name)); }

    // What the core asked of the host since the last clear, as "module {content}".
    std::vector<std::string> sent() const;
    void clearSent() { mSpy->clear(); }
    std::optional<stagetest::HostSpy> mSpy;
    engine::ManualClock mClock{1767268800000LL};
    std::optional<engine::ScopedClock> mScopedClock;
    std::optional<StageDelegate> mDelegate;
    int mSeqId = 100;

private:
    static SceneModule* find(const std::string& name);
};

} // namespace shopstest
