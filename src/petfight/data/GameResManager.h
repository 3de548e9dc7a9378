#pragma once

#include <string>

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

    // The downloaded folder, ending with "/".
    static std::string getDownloadDir();
    // The downloaded file when it exists, else the built-in path (which may not exist either).
    static std::string getAbsPath(const std::string& relativePath);
    static std::string getAbsPath_gui(const std::string& relativePath);
    static std::string getAbsPath_audio(const std::string& relativePath);
};

} // namespace game
