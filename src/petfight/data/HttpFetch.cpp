#include "petfight/data/HttpFetch.h"

#include "petfight/data/BackgroundJobs.h"

#include <engine/Log.h>

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace game {
namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr const char* ALLOWED_SCHEMES[] = {"http://", "https://"};

// An address without its scheme would be guessed at (a bare name goes to the name resolver as a host).
bool hasAllowedScheme(const std::string& url) {
    for (const char* scheme : ALLOWED_SCHEMES) {
        const std::string prefix = scheme;
        if (url.size() > prefix.size() &&
            std::equal(prefix.begin(), prefix.end(), url.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; })) {
            return true;
        }
    }
    return false;
}

struct Transfer {
    std::FILE* file = nullptr;
    long long bytes = 0;
    long long maxBytes = 0;
    const HttpFetch::Progress* progress = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    Transfer& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    transfer.bytes += static_cast<long long>(length);
    if (transfer.bytes > transfer.maxBytes) {
        return 0;
    }
    return std::fwrite(data, 1, length, transfer.file);
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    const Transfer& transfer = *static_cast<Transfer*>(user);
    if (BackgroundJobs::isCancelled()) {
        return 1;
    }
    if (total > 0 && transfer.progress != nullptr && *transfer.progress) {
        (*transfer.progress)(static_cast<double>(now) / static_cast<double>(total));
    }
    return 0;
}

std::mutex settingsMutex;
HttpFetch::Settings currentSettings;

} // namespace

HttpFetch::Settings HttpFetch::getSettings() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    return currentSettings;
}

void HttpFetch::setSettings(const Settings& settings) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    currentSettings = settings;
}

void HttpFetch::globalInit() {
    static std::once_flag ready;
    std::call_once(ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HttpFetch::fetchToFile(const std::string& url, const std::string& path, long long maxBytes,
                            const Progress& progress) {
    if (!hasAllowedScheme(url)) {
        engine::log(LOG_FAILED, path.c_str(), "not an http address");
        return false;
    }
    static std::atomic<unsigned> counter{0};
    // Numbered, so two downloads of one file never write one temporary file.
    const std::string tempPath = path + "." + std::to_string(++counter) + TEMP_SUFFIX;
    Transfer transfer;
    transfer.maxBytes = maxBytes;
    transfer.progress = &progress;
    transfer.file = std::fopen(tempPath.c_str(), "wb");
    if (transfer.file == nullptr) {
        engine::log(LOG_FAILED, path.c_str(), "cannot write");
        return false;
    }
    const Settings settings = getSettings();
    // Says which bound ended a transfer, where the code alone reads the same for all of them.
    char detail[CURL_ERROR_SIZE] = {};
    CURL* curl = curl_easy_init();
    CURLcode code = CURLE_FAILED_INIT;
    if (curl != nullptr) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytesPerSecond);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, settings.lowSpeedSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.deadlineSeconds);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    const bool closed = std::fclose(transfer.file) == 0;
    if (code != CURLE_OK || !closed || std::rename(tempPath.c_str(), path.c_str()) != 0) {
        const char* reason = "cannot store";
        if (code != CURLE_OK) {
            reason = detail[0] != '\0' ? detail : curl_easy_strerror(code);
        }
        engine::log(LOG_FAILED, path.c_str(), reason);
        std::remove(tempPath.c_str());
        return false;
    }
    return true;
}

} // namespace game
