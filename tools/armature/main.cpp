// stage-armature FOLDER [NAME]: writes the sample armature NAME (default "stager") as FOLDER/NAME/NAME0.png,
// NAME0.plist and NAME.ExportJson, the layout the game registers armatures from.
#include "support/ArmatureFixtureBuilder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [NAME]\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    const std::string name = argc == 3 ? argv[2] : "stager";
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        std::fprintf(stderr, "%s: bad armature name \"%s\"\n", argv[0], name.c_str());
        return 2;
    }
    if (!stagetest::ArmatureFixture::sample(name).write(folder, name + "/" + name)) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], folder.c_str());
        return 1;
    }
    std::printf("%s%s/%s.ExportJson\n", folder.c_str(), name.c_str(), name.c_str());
    return 0;
}
