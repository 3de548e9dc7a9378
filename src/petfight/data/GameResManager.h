#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// Where the pet-fight module's files are: a downloaded copy under the writable path wins over the
// built-in copy that ships with the app.
class GameResManager {
public:
    // Built-in resources, relative to the engine's search paths.
    static constexpr const char* RES_BUILT_IN_DIR = "petfight/";
    // Below the writable path: where downloaded packages are unpacked.
    static constexpr const char* RES_DOWNLOAD_DIR = "petfight/res/";
    static constexpr const char* GUI_DIR = "GUI/";
    static constexpr const char* AUDIO_DIR = "audio/";
    // Below the writable path: downloaded head photos.
    static constexpr const char* PORTRAIT_DIR = "petfight/portrait/";
    // GUI pictures shown for a player without a downloaded photo.
    static constexpr const char* DEFAULT_PORTRAIT_BOY = "portrait/default_boy.png";
    static constexpr const char* DEFAULT_PORTRAIT_GIRL = "portrait/default_girl.png";
    // In the downloaded folder: the id of the last resource package installed, as decimal text.
    static constexpr const char* VERSION_FILE = "version.txt";

    // One resource package the server offers.
    struct PackageInfo {
        std::string address;
        int resourceVersionId = 0;
        // Megabytes, as the server states it (a hint only).
        float size = 0.0f;
    };
    // Called on the main thread with the percent of the whole update done, rising to 100.
    using UpdateProgress = std::function<void(float percent)>;
    // Called once on the main thread when every package is installed (true) or one failed (false).
    using UpdateFinished = std::function<void(bool ok)>;

    // Called on the main thread with whether the photo is there and its path.
    using PortraitCallback = std::function<void(bool ok, const std::string& path)>;

    // The downloaded folder, ending with "/".
    static std::string getDownloadDir();
    // The downloaded file when it exists, else the built-in path (which may not exist either).
    static std::string getAbsPath(const std::string& relativePath);
    static std::string getAbsPath_gui(const std::string& relativePath);
    static std::string getAbsPath_audio(const std::string& relativePath);

    // The installed resource version id; 0 when none was installed or the file is unreadable.
    static int getResourceVersionId();

    // A server's photo name as a local file name: only letters, digits, ".", "_" and "-" are kept, and
    // the part after the last "/" or "\\" alone counts; "" when nothing usable is left.
    static std::string toPortraitFileName(const std::string& name);
    // The downloaded photo of that name when it exists, else the default picture of the sex.
    static std::string getPortrait(const std::string& name, bool isMale);
    // Fetches host + name (http or https only) into the portrait folder on a worker thread, through a
    // ".temp" file renamed when whole; the callback runs on a later frame. A photo already there is
    // reported at once. A name that is not usable fails at once.
    static void downloadPortrait(const std::string& host, const std::string& name, PortraitCallback callback);
    // Downloads and installs the packages newer than the installed version, in id order. Each whole
    // package raises the installed version; a failure stops the update there.
    static void updateResources(std::vector<PackageInfo> packages, UpdateProgress progress,
                                UpdateFinished finished);
    // Stops every download and waits for its thread; callbacks not yet run are dropped.
    static void cancelAllDownloads();
};

} // namespace game
