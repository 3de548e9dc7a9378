#pragma once

#include "actors/RoleManager.h"
#include "common/Observer.h"

#include <functional>
#include <utility>

namespace actorstest {

// Runs onNotify on every notification of the role reconciliation while it lives.
class RoleWatch : public Observer {
public:
    explicit RoleWatch(std::function<void()> callback = {}) : onNotify(std::move(callback)) {
        RoleManager::getInstance()->attach(this);
    }
    ~RoleWatch() override { RoleManager::getInstance()->detach(this); }
    RoleWatch(const RoleWatch&) = delete;
    RoleWatch& operator=(const RoleWatch&) = delete;

    void update(Subject*) override {
        if (onNotify) {
            onNotify();
        }
    }

    std::function<void()> onNotify;
};

} // namespace actorstest
