/*
 * Expands a dress key into the bones that show it. A plain key is matched against a static table
 * by owner bit and type, and the bare picture names found there are then replaced by resolved file
 * names. An outfit key takes another path: its JSON file names the parts, each part is built as an
 * item of its own, and the finished bones of the parts are joined. The type sets per owner decide
 * which parts an outfit starts with, and the owner mask ties both lookups together.
 */
#include "actors/FigureItem.h"

#include "actors/CatManager.h"
#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"

#include <engine/Log.h>

#include <array>
#include <utility>

namespace {

// Owners a row of the bone skin table serves; "pet" rows serve cats and dogs.
enum OwnerMask : unsigned { BOY = 1u, GIRL = 2u, COUPLE = BOY | GIRL, PET = 4u };

struct SkinRow {
    const char* file;
    // Stored rather than counted, because the numbers may skip and differ by owner: the pet's
    // "skin" face goes from 3 straight to 8, and "cryeyes.png" is 2 for a boy but 3 for a girl.
    int32_t index;
};

// One bone; no skins means the bone's own name + ".png" at display index 0.
struct BoneRow {
    // A bit set: a row serves an owner when the two share a bit, so one COUPLE row stands for both
    // boy and girl.
    unsigned owners;
    const char* type;
    const char* bone;
    std::vector<SkinRow> skins;
};

const std::vector<BoneRow>& boneTable() {
    // Row order is the order of the resulting bone configs. "trouser0" has separate rows for boy
    // and girl because only the girl's bone has a second skin.
    static const std::vector<BoneRow> table = {
        {BOY,
         "eyes",
         "normaleyes",
         {{"normaleyes.png", 0},
          {"angryeyes.png", 1},
          {"cryeyes.png", 2},
          {"downeyes.png", 3},
          {"naughtyeyes.png", 4},
          {"smileeyes.png", 5},
          {"sleepeyes.png", 6}}},
        {GIRL,
         "eyes",
         "normaleyes",
         {{"normaleyes.png", 0},
          {"angryeyes.png", 1},
          {"downeyes.png", 2},
          {"cryeyes.png", 3},
          {"naughtyeyes.png", 4},
          {"sleepeyes.png", 5},
          {"smileeyes.png", 6}}},
        {COUPLE, "glasses", "glass", {}},
        {COUPLE, "hair", "hair1", {}},
        {COUPLE, "hair", "hair2", {}},
        {COUPLE, "headdress", "top", {}},
        {COUPLE, "shirt", "clothes0", {{"clothes0.png", 0}, {"clothes5.png", 1}}},
        {COUPLE, "shirt", "clothes1", {}},
        {COUPLE, "shirt", "clothes2", {}},
        {COUPLE, "shirt", "clothes3", {}},
        {COUPLE, "shirt", "clothes4", {}},
        {COUPLE, "shoes", "boot1", {}},
        {COUPLE, "shoes", "boot2", {}},
        {COUPLE, "shoes", "shoes1", {}},
        {COUPLE, "shoes", "shoes2", {}},
        {BOY, "trouser", "trouser0", {}},
        {GIRL, "trouser", "trouser0", {{"trouser0.png", 0}, {"trouser5.png", 1}}},
        {COUPLE, "trouser", "trouser1", {}},
        {COUPLE, "trouser", "trouser2", {}},
        {COUPLE, "trouser", "trouser3", {}},
        {COUPLE, "trouser", "trouser4", {}},
        {COUPLE, "glove", "glove1", {}},
        {COUPLE, "glove", "glove2", {}},
        {COUPLE, "face_decorate", "face_decorate", {}},
        {COUPLE, "neck", "neck", {}},
        {GIRL, "ears", "ear1", {}},
        {GIRL, "ears", "ear2", {}},
        {PET, "top_decorate", "cattop", {}},
        {PET, "dress", "catdress", {}},
        {PET, "skin", "body", {}},
        {PET, "skin", "ear", {{"ear.png", 0}, {"sear.png", 1}}},
        {PET,
         "skin",
         "face",
         {{"face.png", 0},
          {"faceangry.png", 1},
          {"facehappy.png", 2},
          {"facesmile.png", 3},
          {"facesleep.png", 8}}},
        {PET, "skin", "leg1", {{"sleg.png", 1}, {"leg1.png", 2}}},
        {PET, "skin", "leg2", {{"sleg.png", 1}, {"leg2.png", 2}}},
        {PET, "skin", "leg3", {{"sleg.png", 1}, {"leg3.png", 2}}},
        {PET, "skin", "tail", {}},
        {PET, "species", "body", {{"body.png", 0}, {"sbody.png", 1}, {"0body.png", 2}}},
        {PET, "species", "ear", {{"ear.png", 0}, {"sear.png", 1}}},
        {PET,
         "species",
         "face",
         {{"face.png", 0},
          {"faceangry.png", 1},
          {"facehappy.png", 2},
          {"facesmile.png", 3},
          {"sface.png", 4},
          {"sfacesmile.png", 5},
          {"sfacehappy.png", 6},
          {"sfaceangry.png", 7},
          {"facesleep.png", 8},
          {"sfacesleep.png", 9}}},
        {PET, "species", "leg1", {{"sleg.png", 1}, {"leg1.png", 2}}},
        {PET, "species", "leg2", {{"sleg.png", 1}, {"leg2.png", 2}}},
        {PET, "species", "leg3", {{"sleg.png", 1}, {"leg3.png", 2}}},
        {PET, "species", "tail", {{"tail.png", 0}, {"stail.png", 1}}},
    };
    return table;
}

constexpr const char* PICTURE_SUFFIX = ".png";

unsigned ownerMask(const std::string& owner) {
    static const std::array<std::pair<const char*, unsigned>, 4> owners{{
        {"boy", BOY},
        {"girl", GIRL},
        {"cat", PET},
        {"dog", PET},
    }};
    for (const auto& [name, mask] : owners) {
        if (owner == name) {
            return mask;
        }
    }
    // "pet", "estate" and unknown owners end here. Zero shares no bit with any row, so such an
    // owner finds no bones until "pet" has been translated to a species.
    return 0;
}

// Outfit types per owner; "pet" follows the pet's current species, and cats and dogs also keep "skin" and
// "house" (the nest) beside their outfit types.
const std::set<std::string>& boySuitTypes() {
    static const std::set<std::string> types = {"eyes",  "glasses", "hair",  "headdress",     "shirt",
                                                "shoes", "trouser", "glove", "face_decorate", "neck"};
    return types;
}

const std::set<std::string>& girlSuitTypes() {
    // Starts from a copy of the boy's ten types, so a type added there reaches the girl too;
    // "ears" makes eleven.
    static const std::set<std::string> types = [] {
        std::set<std::string> girl = boySuitTypes();
        girl.insert("ears");
        return girl;
    }();
    return types;
}

const std::set<std::string>& petSuitTypes() {
    static const std::set<std::string> types = {"top_decorate", "dress"};
    return types;
}

const std::set<std::string>& petExtraBaseTypes() {
    static const std::set<std::string> types = {"skin", "house"};
    return types;
}

const std::set<std::string>& estateSuitTypes() {
    static const std::set<std::string> types = {"house", "garden"};
    return types;
}

constexpr const char* ESTATE_OWNER = "estate";

// Owners whose outfits are worn on an armature; estate outfits get no bones.
bool ownerHasBones(const std::string& owner) {
    // "pet" has no mask of its own and must be named here, or pet outfits would lose their bones.
    return ownerMask(owner) != 0 || owner == FigureItem::PET_OWNER;
}

} // namespace

// Only an existing pet whose species word is "dog" gives "dog"; a missing manager, a missing pet
// or another species gives "cat".
std::string FigureItem::getPetSpecies() {
    const CatManager* pets = CatManager::peekInstance();
    if (pets != nullptr && pets->getCat() != nullptr &&
        Cat::getSpeciesWord(pets->getCat()->getSpecies()) == DOG_OWNER) {
        return DOG_OWNER;
    }
    return CAT_OWNER;
}

// Returns a copy, so callers may extend it, as getBaseTypes does. An unknown owner gets an empty
// set.
std::set<std::string> FigureItem::getTypesOfSuit(const std::string& owner) {
    const unsigned mask = ownerMask(owner);
    if (mask == BOY) {
        return boySuitTypes();
    }
    if (mask == GIRL) {
        return girlSuitTypes();
    }
    if (mask == PET || owner == PET_OWNER) {
        return petSuitTypes();
    }
    if (owner == ESTATE_OWNER) {
        return estateSuitTypes();
    }
    return {};
}

bool FigureItem::isTypeBelongToSuit(const std::string& owner, const std::string& type) {
    return getTypesOfSuit(owner).count(type) != 0;
}

std::set<std::string> FigureItem::getBaseTypes(const std::string& owner) {
    std::set<std::string> types = getTypesOfSuit(owner);
    // True for "cat" and "dog" but not for "pet", whose mask is 0: "cat" yields dress, house, skin
    // and top_decorate, while "pet" yields only dress and top_decorate.
    if (ownerMask(owner) == PET) {
        types.insert(petExtraBaseTypes().begin(), petExtraBaseTypes().end());
    }
    return types;
}

std::string FigureItem::constructRelativePath(const FigureKey& key) {
    if (!AssetPath::checkParts({&key.getOwner(), &key.getId(), &key.getType()})) {
        return "";
    }
    // The id comes before the type, unlike in the key's constructor: owner "boy", type "hair", id
    // "12" gives "boy/12/hair/".
    return key.getOwner() + "/" + key.getId() + "/" + key.getType() + "/";
}

FigureItem::FigureItem(const FigureKey& key) : mKey(key) {
    build();
}

// Building is put off because a virtual call made in a base constructor does not reach the
// subclass, so build run from here would use this class's bone table.
FigureItem::FigureItem(const FigureKey& key, Deferred) : mKey(key) {}

// Clears both results first, so a repeated call starts afresh instead of adding bones twice.
void FigureItem::build() {
    mComponents.clear();
    mBoneConfigs.clear();
    if (mKey.getType() == SUIT_TYPE) {
        initFromConfigFile(mKey);
        return;
    }
    initBoneConfig(mKey);
    // Must follow initBoneConfig and run once per fill, since it puts the folder in front of
    // whatever name a skin holds. Outfits return earlier because their parts have already resolved
    // their own names.
    resolveSkinFiles();
}

void FigureItem::resolveSkinFiles() {
    const std::string folder = constructRelativePath(mKey);
    auto* resources = FigureResourceManager::getInstance();
    for (BoneConfig& bone : mBoneConfigs) {
        for (BoneConfig::Skin& skin : bone.skins) {
            // When the key gives no folder, each skin name becomes "" but the bone and its display
            // indices stay in the list.
            skin.fileName = folder.empty() ? "" : resources->constructPath(folder + skin.fileName);
        }
    }
}

void FigureItem::initBoneConfig(const FigureKey& key) {
    mBoneConfigs.clear();
    if (key.getOwner() == PET_OWNER) {
        // The species is "cat" or "dog", never "pet", so this goes one level deep. Only the table
        // lookup uses the species; resolveSkinFiles still builds the folder from the stored key.
        initBoneConfig(FigureKey(getPetSpecies(), key.getType(), key.getId()));
        return;
    }
    const unsigned mask = ownerMask(key.getOwner());
    for (const BoneRow& row : boneTable()) {
        // For a girl (2), a COUPLE row (3) gives 2 and is taken, while a BOY row (1) gives 0 and
        // is skipped.
        if ((row.owners & mask) == 0 || key.getType() != row.type) {
            continue;
        }
        BoneConfig bone;
        bone.boneName = row.bone;
        if (row.skins.empty()) {
            bone.skins.push_back({bone.boneName + PICTURE_SUFFIX, 0});
        }
        for (const SkinRow& skin : row.skins) {
            bone.skins.push_back({skin.file, skin.index});
        }
        mBoneConfigs.push_back(std::move(bone));
    }
}

void FigureItem::initFromConfigFile(const FigureKey& key) {
    const std::string folder = constructRelativePath(key);
    if (folder.empty()) {
        return;
    }
    const std::string relative = folder + BONE_CONFIG_FILE;
    const std::string fileName = FigureResourceManager::getInstance()->constructPath(relative);
    // An unresolved file has no name to show in a log, so the relative one stands in for it.
    const std::string displayName = fileName.empty() ? relative : fileName;
    rapidjson::Document document;
    std::vector<const rapidjson::Value*> elements;
    // A failed read leaves the parts and bones empty; the transparent defaults below are set only
    // once the file has been read.
    if (!ConfigFile::readComponents(fileName, displayName, document, elements)) {
        return;
    }
    // Each outfit type starts out transparent, so a part the file leaves out is worn as empty. A
    // girl's file that lists only "hair" still gives eleven parts, ten of them with id "0".
    for (const std::string& type : getTypesOfSuit(key.getOwner())) {
        mComponents[type] = FigureKey(key.getOwner(), type, FigureKey::TRANSPARENT_ID);
    }
    for (const rapidjson::Value* element : elements) {
        const std::string type = JsonReader::stringOr(*element, TYPE);
        const std::string id = JsonReader::stringOr(*element, ID);
        if (type.empty() || id.empty()) {
            continue;
        }
        // An outfit naming an outfit (itself or another) would expand without end.
        if (type == SUIT_TYPE) {
            engine::log(SUIT_PART_IGNORED_LOG, displayName.c_str());
            continue;
        }
        // The last element of a type wins. A type outside the owner's outfit set is kept as an
        // extra part.
        mComponents[type] = FigureKey(key.getOwner(), type, id);
    }
    if (!ownerHasBones(key.getOwner())) {
        return;
    }
    for (const auto& [type, part] : mComponents) {
        // Suit parts were dropped above, so this nested build cannot recurse further. Parts are
        // joined in ascending type name, the order of the map, and transparent ones are built as
        // well.
        FigureItem partItem(part);
        mBoneConfigs.insert(mBoneConfigs.end(), partItem.mBoneConfigs.begin(), partItem.mBoneConfigs.end());
    }
}
