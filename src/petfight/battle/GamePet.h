#pragma once

#include "actors/FigureKey.h"

#include <engine/Node.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// The battle pet: its species picture with the dress pictures of its figures on it and the level
// written below. Its actions are numbered as the pet's armature plays them; a timed action returns
// to standing by itself. It faces left unless turned.
class GamePet : public engine::Node {
public:
    enum Action : int32_t {
        NONE = 0,
        STAND = 1,
        WALK = 2,
        AIM = 3,
        HURT = 4,
        JUMP = 5,
        WIN = 6,
        LOSE = 7,
        // Held while an armature of a used skill plays over the pet.
        CAST = 8,
        PRETEND_DEATH = 9,
        DIZZY = 10,
        MISS = 11,
        SHOCK = 12,
    };

    static constexpr const char* PET_DIR = "pet/";
    static constexpr const char* BODY_FILE = "/body.png";
    static constexpr const char* FIGURE_DIR = "figure/";
    static constexpr const char* PICTURE_SUFFIX = ".png";
    static constexpr const char* BODY_NAME = "GAME_PET_BODY";
    static constexpr const char* LEVEL_NAME = "GAME_PET_LEVEL";
    // The timed part of an action runs on the body, so the pet node itself only runs its walks.
    static constexpr int ACTION_TAG = 0x9e7;

    // Null never: an unknown or unsafe species shows an empty body.
    static GamePet* create(const std::string& species, const std::vector<FigureKey>& figures, int level);

    // Plays an action; the timed ones (aim, hurt, jump, dizzy, miss, shock) stand again at their end.
    void play(Action action);
    void play(int action) { play(static_cast<Action>(action)); }
    Action getCurAction() const { return mAction; }
    // Seconds an action takes before the pet may go on; 0 for the held ones (stand, walk, win, lose).
    static float actionToSecond(int action);

    void setFacingRight(bool right);
    bool isFacingRight() const { return mFacingRight; }

    const std::string& getSpecies() const { return mSpecies; }
    int getLevel() const { return mLevel; }

    // A species or dress id fit to name a resource folder: letters, digits and underscores.
    static bool isSafeId(const std::string& id);

private:
    bool initPet(const std::string& species, const std::vector<FigureKey>& figures, int level);

    std::string mSpecies;
    int mLevel = 0;
    Action mAction = NONE;
    bool mFacingRight = false;
    engine::Sprite* mBody = nullptr;
};

} // namespace game
