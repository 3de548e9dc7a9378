#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Makes Ref objects the one way: construct, initialise, and hand the creator's reference to the release pool
// (the object lives to the next pool drain unless someone retains it). An object whose initialiser reports
// failure is released at once and null is returned. Classes whose constructor or initialiser is not public
// befriend this class.
class Creation {
public:
    // The arguments go to `init` where T's init takes them (T is default-constructed), otherwise to T's
    // constructor, and `init()` runs where T has one. A T with no init is only constructed.
    template <typename T, typename... Args> static T* create(Args&&... args) {
        if constexpr (sizeof...(Args) > 0 && initTakes<T, Args...>) {
            static_assert(!(builds<T, Args...> && initTakes<T>),
                          "both T(args...) + init() and T() + init(args...) fit: use createWith");
            return kept(new T(), [&](T& object) { return object.init(std::forward<Args>(args)...); });
        } else {
            static_assert(builds<T, Args...>,
                          "T has neither an init nor a constructor taking these arguments");
            auto* object = new T(std::forward<Args>(args)...);
            if constexpr (initTakes<T>) {
                return kept(object, [](T& made) { return made.init(); });
            } else {
                return kept(object, [](T&) {});
            }
        }
    }

    // As create, with the initialiser given: `init(object, args...)` (a member function pointer or any
    // callable) runs on a default-constructed T; a result that converts to false is a failure, no result
    // none.
    template <typename T, typename Init, typename... Args> static T* createWith(Init&& init, Args&&... args) {
        return kept(new T(), [&](T& object) {
            return std::invoke(std::forward<Init>(init), object, std::forward<Args>(args)...);
        });
    }

private:
    template <typename T, typename... Args>
    static constexpr bool initTakes = requires(T& object, Args&&... args) {
        object.init(std::forward<Args>(args)...);
    };
    template <typename T, typename... Args> static constexpr bool builds = requires(Args&&... args) {
        new T(std::forward<Args>(args)...);
    };

    template <typename T, typename Init> static T* kept(T* object, Init&& init) {
        if constexpr (std::is_void_v<std::invoke_result_t<Init, T&>>) {
            init(*object);
        } else if (!init(*object)) {
            // A release rather than a delete: whatever took a reference during init keeps the object.
            object->release();
            return nullptr;
        }
        object->autorelease();
        return object;
    }
};

template <typename T, typename... Args> T* create(Args&&... args) {
    return Creation::create<T>(std::forward<Args>(args)...);
}

template <typename T, typename Init, typename... Args> T* createWith(Init&& init, Args&&... args) {
    return Creation::createWith<T>(std::forward<Init>(init), std::forward<Args>(args)...);
}

} // namespace engine
