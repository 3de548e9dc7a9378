/*
 * Tracks which music and effects count as playing and logs the requests that ask for a change. The
 * play, pause, stop, preload and volume methods lock mMutex, add an AudioCall through record() and
 * update the state that the getters report. calls() and callNames() read that log back, and
 * clearCalls() empties it without touching the playback state.
 */
#include "platform/InstanceHolder.h"
#include <engine/AudioEngine.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// The local static is built on first use, so it does not depend on the initialization order of
// other globals.
InstanceHolder<AudioEngine>& holder() {
    static InstanceHolder<AudioEngine> instance;
    return instance;
}

float clampVolume(float volume) {
    // Only NaN differs from itself. It becomes 0 here because std::clamp would pass it through;
    // 1.5 becomes 1 and -2 becomes 0.
    return volume != volume ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

AudioEngine* AudioEngine::getInstance() {
    return holder().get([] { return new AudioEngine(); });
}

void AudioEngine::destroyInstance() {
    holder().reset();
}

// Takes no lock itself: callers already hold mMutex, and locking a std::mutex twice on one thread
// is not allowed.
void AudioEngine::record(const char* operation, const std::string& file, bool loop, unsigned id,
                         float value) {
    mCalls.push_back(AudioCall{operation, file, loop, id, value});
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::lock_guard<std::mutex> lock(mMutex);
    record("preloadBackgroundMusic", file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(mMutex);
    record("playBackgroundMusic", file, loop);
    // A new track replaces the old one and drops its pause, without a stop entry in the log.
    mBackgroundFile = file;
    mBackgroundPlaying = true;
    mBackgroundPaused = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    std::lock_guard<std::mutex> lock(mMutex);
    // Logged before the name is cleared, so the entry still tells which file was stopped. The
    // value field carries releaseData as 1 or 0.
    record("stopBackgroundMusic", mBackgroundFile, false, 0, releaseData ? 1.0f : 0.0f);
    mBackgroundPlaying = false;
    mBackgroundPaused = false;
    // Without releaseData the name stays, so getBackgroundMusic() still returns it after the stop.
    if (releaseData) {
        mBackgroundFile.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mMutex);
    record("pauseBackgroundMusic", mBackgroundFile);
    // The request is logged even when nothing plays, but the flag is set only for playing music.
    // Resuming merely clears the flag, so it cannot restart stopped music.
    if (mBackgroundPlaying) {
        mBackgroundPaused = true;
    }
}

void AudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mMutex);
    record("resumeBackgroundMusic", mBackgroundFile);
    mBackgroundPaused = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mBackgroundPlaying && !mBackgroundPaused;
}

std::string AudioEngine::getBackgroundMusic() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mBackgroundFile;
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::lock_guard<std::mutex> lock(mMutex);
    unsigned id = mNextEffectId++;
    // When the counter wraps round to 0 it moves on to 1, so wrapping does not produce 0 as an id,
    // the value used in log entries that concern no effect.
    if (mNextEffectId == 0) {
        mNextEffectId = 1;
    }
    // The clamped gain goes into the log entry only; pitch and pan are not recorded.
    record("playEffect", file, loop, id, clampVolume(gain));
    // The effect stays listed until stopEffect(), stopAllEffects(), unloadEffect() or end() drops
    // it, so one that does not loop also counts as playing until then.
    mEffects.push_back(Effect{id, file, false});
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mMutex);
    record("pauseEffect", {}, false, id);
    // An id that matches no effect changes nothing, though the request is still logged.
    for (Effect& effect : mEffects) {
        if (effect.id == id) {
            effect.paused = true;
        }
    }
}

void AudioEngine::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(mMutex);
    record("pauseAllEffects");
    for (Effect& effect : mEffects) {
        effect.paused = true;
    }
}

void AudioEngine::resumeEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mMutex);
    record("resumeEffect", {}, false, id);
    for (Effect& effect : mEffects) {
        if (effect.id == id) {
            effect.paused = false;
        }
    }
}

void AudioEngine::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(mMutex);
    record("resumeAllEffects");
    // Clears every pause, including those set one by one through pauseEffect().
    for (Effect& effect : mEffects) {
        effect.paused = false;
    }
}

void AudioEngine::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mMutex);
    record("stopEffect", {}, false, id);
    std::erase_if(mEffects, [id](const Effect& effect) { return effect.id == id; });
}

void AudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mMutex);
    record("stopAllEffects");
    mEffects.clear();
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mMutex);
    record("preloadEffect", file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mMutex);
    record("unloadEffect", file);
    // Unloading a file also drops each effect started from it, paused or not.
    std::erase_if(mEffects, [&file](const Effect& effect) { return effect.file == file; });
}

std::vector<unsigned> AudioEngine::getPlayingEffects() const {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<unsigned> ids;
    for (const Effect& effect : mEffects) {
        if (!effect.paused) {
            ids.push_back(effect.id);
        }
    }
    return ids;
}

float AudioEngine::getBackgroundMusicVolume() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mBackgroundVolume;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mMutex);
    mBackgroundVolume = clampVolume(volume);
    // The log receives the stored, clamped volume: a request for 3 is recorded as 1.
    record("setBackgroundMusicVolume", {}, false, 0, mBackgroundVolume);
}

float AudioEngine::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mEffectsVolume;
}

void AudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mMutex);
    mEffectsVolume = clampVolume(volume);
    record("setEffectsVolume", {}, false, 0, mEffectsVolume);
}

// Resets playback but keeps both volumes, the effect id counter and the log, so ids continue from
// where they were.
void AudioEngine::end() {
    std::lock_guard<std::mutex> lock(mMutex);
    record("end");
    mEffects.clear();
    mBackgroundPlaying = false;
    mBackgroundPaused = false;
    mBackgroundFile.clear();
}

std::vector<AudioCall> AudioEngine::calls() const {
    std::lock_guard<std::mutex> lock(mMutex);
    // Returns a copy made under the lock, so the caller can walk it while other threads add
    // entries.
    return mCalls;
}

std::vector<std::string> AudioEngine::callNames() const {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<std::string> names;
    for (const AudioCall& call : mCalls) {
        names.push_back(call.operation);
    }
    return names;
}

void AudioEngine::clearCalls() {
    std::lock_guard<std::mutex> lock(mMutex);
    mCalls.clear();
}

} // namespace engine
