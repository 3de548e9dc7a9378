# The community's floor grid: CommunityGridMap::searchPath over its neighbour lists on staggered floors with
# walls, against a breadth-first search over the same lists laid out as flat index arrays.
stage_bench(community_grid_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommunityGridBench.cpp LIBS stage_community)
