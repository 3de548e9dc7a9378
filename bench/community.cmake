# The community's floor grid: CommunityGridMap::searchPath over its neighbour lists on staggered floors with
# walls, against a breadth-first search over the same lists laid out as flat index arrays.
stage_bench(community_grid_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommunityGridBench.cpp LIBS stage_community)
# The seaside town: a frame with ten neighbours' houses, the townsfolk and the couple against its Cairo
# calls replayed raw, and the path search across the whole demo town against a flat-array search.
if(NOT TARGET PkgConfig::BENCH_CAIRO)
  pkg_check_modules(BENCH_CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()
stage_bench(community_town_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommunityTownBench.cpp ${CMAKE_CURRENT_LIST_DIR}/CairoRecorder.cpp
  LIBS stage_community stage_catalog stage_demo_asset_dir PkgConfig::BENCH_CAIRO ${CMAKE_DL_LIBS})
