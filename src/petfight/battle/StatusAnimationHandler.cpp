/*
 * Shows lasting statuses as armatures attached to one target node. A status passes through three
 * gates (target set, not shown yet, configuration file present), then its JSON names the project
 * and action to play. Ids and nodes are stored side by side, so they must be added and cleared
 * together.
 */
#include "petfight/battle/StatusAnimationHandler.h"

#include "common/JsonReader.h"
#include "common/JsonUtils.h"
#include "petfight/battle/BattleResources.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/armature/Armature.h>

#include <algorithm>

namespace game {

bool StatusAnimationHandler::validStatus(const std::string& statusId) {
    const std::string path = BattleResources::getStatusConfigPath(statusId);
    return !path.empty() && engine::FileUtils::getInstance()->isFileExist(path);
}

bool StatusAnimationHandler::hasStatus(const std::string& statusId) const {
    return std::find(mStatusIds.begin(), mStatusIds.end(), statusId) != mStatusIds.end();
}

void StatusAnimationHandler::addStatus(const std::string& statusId) {
    // The file lookup comes last, so a repeated status costs no disk access.
    if (!mTargetNode || hasStatus(statusId) || !validStatus(statusId)) {
        return;
    }
    rapidjson::Document document;
    std::string project;
    std::string action;
    if (tivoro::loadJsonFromFile(document, BattleResources::getStatusConfigPath(statusId)) &&
        document.IsObject()) {
        project = JsonReader::stringOr(document, ARMATURE_PROJECT);
        action = JsonReader::stringOr(document, ARMATURE_ACTION);
    }
    if (project.empty()) {
        engine::log(LOG_NO_ARMATURE, statusId.c_str());
    }
    engine::Node* node = BattleResources::createArmature(project);
    // The cast yields null for a node of another kind; that node is still added, just not played.
    if (auto* armature = dynamic_cast<engine::armature::Armature*>(node)) {
        armature->getAnimation()->play(action, -1, -1);
    }
    mTargetNode->addChild(node);
    mStatusIds.push_back(statusId);
    mArmatures.emplace_back(node);
}

void StatusAnimationHandler::setAllStatus(const std::vector<std::string>& statusIds) {
    // Clearing first means statuses kept in the new list restart their animation; ids repeated in
    // the list are shown once.
    removeAllStatus();
    for (const std::string& id : statusIds) {
        addStatus(id);
    }
}

void StatusAnimationHandler::removeAllStatus() {
    if (!mTargetNode) {
        return;
    }
    for (const engine::RefPtr<engine::Node>& armature : mArmatures) {
        armature->removeFromParent();
    }
    mStatusIds.clear();
    mArmatures.clear();
}

} // namespace game
