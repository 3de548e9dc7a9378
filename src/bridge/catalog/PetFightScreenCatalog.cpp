/*
 * Gives PetFightScreens the functions that create the concrete pet fight screens and check the
 * guide, so its users can build a screen by its id without including the screen's class.
 */
#include "bridge/catalog/PetFightScreenCatalog.h"

#include "petfight/PetFightScreens.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/battle/Fight_honey.h"
#include "petfight/lobby/FightGuide.h"
#include "petfight/lobby/PrepareFight_1Pvs1P.h"
#include "petfight/lobby/PrepareFight_honey.h"

void PetFightScreenCatalog::install() {
    // The lambdas put off create() until a factory is called, so install() builds no screen
    // itself.
    PetFightScreens::setFactory(PetFightScreens::FIGHT_1Pvs1P, [] { return game::Fight_1Pvs1P::create(); });
    PetFightScreens::setFactory(PetFightScreens::FIGHT_HONEY, [] { return game::Fight_honey::create(); });
    PetFightScreens::setFactory(PetFightScreens::PREPARE_1Pvs1P,
                                [] { return game::PrepareFight_1Pvs1P::create(); });
    PetFightScreens::setFactory(PetFightScreens::PREPARE_HONEY,
                                [] { return game::PrepareFight_honey::create(); });
    PetFightScreens::setFactory(PetFightScreens::FIGHT_GUIDE, [] { return game::FightGuide::create(); });
    PetFightScreens::setGuideChecks([] { return game::FightGuide::checkShouldGuideNewUser(); },
                                    [] { game::FightGuide::markFinishGuide(); });
}
