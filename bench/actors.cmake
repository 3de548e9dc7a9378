# Floor grids: SimpleGridMap::searchPath on the room grid and on square floors with walls, against a plain
# breadth-first search over a flat array of the same cells.
stage_bench(actors_grid_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/GridSearchBench.cpp LIBS stage_actors)
