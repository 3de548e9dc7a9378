#include "actors/SpouseStandStatus.h"

#include "actors/Ground.h"
#include "actors/Person.h"

#include <cstdlib>

namespace tivoro {

void SpouseStandStatus::updateTimeForRandomAction(float dt)
{
    if (!calcTimeEnoughForRandomAction(dt) || ground->isActionDoing()) {
        return;
    }
    const Person::Action end = lrand48() % 2 == 0 ? Person::STAND : Person::STAND_2;
    Ground::Points path = ground->searchPath(personGrid(), getNearRandomFreeGrid());
    if (path.size() > MAX_PATH_POINTS) {
        path.resize(MAX_PATH_POINTS);
    }
    ground->personMove(person, path, [end](Person* walker) { walker->play(end); });
}

GridMap::Grid SpouseStandStatus::getNearRandomFreeGrid()
{
    GridMap::Grid grid = ground->getRandomFreeGrid();
    for (int draw = 1; draw < NEAR_GRID_DRAWS; ++draw) {
        if (ground->gridToPoint(grid).distance(person->getPosition()) <= NEAR_DISTANCE) {
            return grid;
        }
        grid = ground->getRandomFreeGrid();
    }
    return grid;
}

} // namespace tivoro
