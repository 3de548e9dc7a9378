#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// One request made of the audio engine, as recorded.
struct AudioCall {
    std::string operation;
    std::string file;
    bool loop = false;
    // The effect the request concerns (0 when none).
    unsigned id = 0;
    // Volume or gain where the request carries one.
    float value = 0.0f;
};

// A simple audio engine with one background track and numbered effects. No sound is played: it keeps
// the state a real engine would have and records every request in order. Safe to call from any thread.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    std::string getBackgroundMusic() const;

    // Returns the new effect's id (never 0).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Ids of the effects neither stopped nor paused.
    std::vector<unsigned> getPlayingEffects() const;

    // Volumes are clamped to 0..1.
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    // Stops everything.
    void end();

    std::vector<AudioCall> calls() const;
    // Operation names of the recorded calls, in order.
    std::vector<std::string> callNames() const;
    void clearCalls();

private:
    struct Effect {
        unsigned id;
        std::string file;
        bool paused;
    };

    AudioEngine() = default;
    void record(const char* operation, const std::string& file = {}, bool loop = false, unsigned id = 0,
                float value = 0.0f);

    mutable std::mutex mMutex;
    std::vector<AudioCall> mCalls;
    std::string mBackgroundFile;
    bool mBackgroundPlaying = false;
    bool mBackgroundPaused = false;
    std::vector<Effect> mEffects;
    unsigned mNextEffectId = 1;
    float mBackgroundVolume = 1.0f;
    float mEffectsVolume = 1.0f;
};

} // namespace engine
