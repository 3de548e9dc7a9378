/*
 * Sends the idle spouse on short random strolls. When the timer allows one, a nearby cell is
 * drawn, the path to it is cut short, and the walk ends in one of two stands.
 */
#include "actors/SpouseStandStatus.h"

#include "actors/Ground.h"
#include "actors/Person.h"

#include <cstdlib>
#include <vector>

namespace tivoro {

void SpouseStandStatus::updateTimeForRandomAction(float dt) {
    // The timer is asked first, so it receives each dt even while the ground is busy.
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

GridMap::Grid SpouseStandStatus::getNearRandomFreeGrid() {
    // The ground's random free cells, drawn from one list of its acceptable cells rather than found
    // afresh for each draw.
    const std::vector<GridMap::Grid> cells = ground->getAcceptableFreeGrids();
    if (cells.empty()) {
        return personGrid();
    }
    GridMap::Grid grid;
    // The draws are bounded because no cell may be near enough; the last one may then lie beyond
    // 500 units, but the cut path still keeps the stroll short.
    for (int draw = 0; draw < NEAR_GRID_DRAWS; ++draw) {
        grid = Ground::drawGrid(cells);
        if (ground->gridToPoint(grid).distance(person->getPosition()) <= NEAR_DISTANCE) {
            return grid;
        }
    }
    return grid;
}

} // namespace tivoro
