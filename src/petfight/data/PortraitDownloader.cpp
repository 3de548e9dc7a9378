#include "petfight/data/PortraitDownloader.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/Scheduler.h>

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace game {
namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";

struct Job {
    std::string url;
    std::string tempPath;
    std::string path;
    std::FILE* file = nullptr;
    long long bytes = 0;
    std::atomic<bool>* cancelled = nullptr;
};

struct Downloads {
    std::mutex mutex;
    std::vector<std::thread> threads;
    std::atomic<bool> cancelled{false};
    // Raised by cancelAll: results of older downloads are dropped on the main thread.
    int generation = 0;
    // Numbers the temporary files, so two downloads of one photo never share one.
    unsigned jobs = 0;
};

Downloads& downloads() {
    static Downloads* state = new Downloads();
    return *state;
}

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    Job& job = *static_cast<Job*>(user);
    const size_t length = size * count;
    job.bytes += static_cast<long long>(length);
    if (job.bytes > PortraitDownloader::MAX_BYTES) {
        return 0;
    }
    return std::fwrite(data, 1, length, job.file);
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Job*>(user)->cancelled->load() ? 1 : 0;
}

// Runs on the worker thread; true when the whole photo is in place.
bool fetch(Job& job) {
    job.file = std::fopen(job.tempPath.c_str(), "wb");
    if (job.file == nullptr) {
        engine::log(PortraitDownloader::LOG_FAILED, job.path.c_str(), "cannot write");
        return false;
    }
    CURL* curl = curl_easy_init();
    CURLcode code = CURLE_FAILED_INIT;
    if (curl != nullptr) {
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, PortraitDownloader::MAX_REDIRECTS);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, PortraitDownloader::CONNECT_TIMEOUT_SECONDS);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, PortraitDownloader::LOW_SPEED_SECONDS);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(PortraitDownloader::MAX_BYTES));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
        code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    const bool closed = std::fclose(job.file) == 0;
    job.file = nullptr;
    if (code != CURLE_OK || !closed || std::rename(job.tempPath.c_str(), job.path.c_str()) != 0) {
        engine::log(PortraitDownloader::LOG_FAILED, job.path.c_str(),
                    code != CURLE_OK ? curl_easy_strerror(code) : "cannot store");
        std::remove(job.tempPath.c_str());
        return false;
    }
    return true;
}

} // namespace

void PortraitDownloader::download(const std::string& host, const std::string& name,
                                  GameResManager::PortraitCallback callback) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const std::string fileName = GameResManager::toPortraitFileName(name);
    if (fileName.empty()) {
        engine::log(LOG_REFUSED, name.c_str());
        if (callback) {
            callback(false, "");
        }
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + GameResManager::PORTRAIT_DIR;
    const std::string path = folder + fileName;
    if (files->isFileExist(path)) {
        if (callback) {
            callback(true, path);
        }
        return;
    }
    files->createDirectory(folder);

    Downloads& state = downloads();
    std::lock_guard<std::mutex> lock(state.mutex);
    const int generation = state.generation;
    auto job = std::make_shared<Job>();
    job->url = host + name;
    job->path = path;
    job->tempPath = path + "." + std::to_string(++state.jobs) + TEMP_SUFFIX;
    job->cancelled = &state.cancelled;
    state.threads.emplace_back([job, scheduler, generation, callback = std::move(callback)]() mutable {
        const bool ok = fetch(*job);
        scheduler->performFunctionInMainThread([ok, generation, path = job->path, callback = std::move(callback)] {
            if (generation == downloads().generation && callback) {
                callback(ok, ok ? path : std::string());
            }
        });
    });
}

void PortraitDownloader::cancelAll() {
    Downloads& state = downloads();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        threads.swap(state.threads);
        ++state.generation;
        state.cancelled = true;
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    state.cancelled = false;
}

} // namespace game
