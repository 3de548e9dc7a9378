#include "bridge/catalog/PetFightScreenCatalog.h"

#include "petfight/PetFightScreens.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/battle/Fight_honey.h"
#include "petfight/battle/GamePet.h"
#include "petfight/data/GameManager.h"
#include "petfight/lobby/FightGuide.h"
#include "petfight/lobby/PrepareFight_1Pvs1P.h"
#include "petfight/lobby/PrepareFight_honey.h"

#include <engine/Layer.h>

void PetFightScreenCatalog::install() {
    PetFightScreens::setFactory(PetFightScreens::FIGHT_1Pvs1P, [] { return game::Fight_1Pvs1P::create(); });
    PetFightScreens::setFactory(PetFightScreens::FIGHT_HONEY, [] { return game::Fight_honey::create(); });
    PetFightScreens::setFactory(PetFightScreens::PREPARE_1Pvs1P,
                                [] { return game::PrepareFight_1Pvs1P::create(); });
    PetFightScreens::setFactory(PetFightScreens::PREPARE_HONEY,
                                [] { return game::PrepareFight_honey::create(); });
    PetFightScreens::setFactory(PetFightScreens::FIGHT_GUIDE, [] { return game::FightGuide::create(); });
    PetFightScreens::setFactory(PetFightScreens::LOBBY_PET, []() -> engine::Layer* {
        const game::PetDataSubject& pet = game::GameManager::getInstance()->getPetData();
        auto* holder = engine::Layer::create();
        holder->setContentSize(engine::Size::ZERO);
        holder->addChild(game::GamePet::create(pet.mSpecies, pet.mFigures, pet.mLevel));
        return holder;
    });
    PetFightScreens::setGuideChecks([] { return game::FightGuide::checkShouldGuideNewUser(); },
                                    [] { game::FightGuide::markFinishGuide(); });
}
