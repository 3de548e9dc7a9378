# House maps: the painter's order and place-children rebuild of a whole layout against std::sort of the same
# items by the same key and a flat-array fill, as the item count doubles.
stage_bench(house_order_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/HouseOrderBench.cpp LIBS stage_house)
# A frame of the live house with 60 items and the couple, stepped and rendered at 1080 x 1920, against its
# draw list replayed with Cairo directly.
pkg_check_modules(HOUSE_BENCH_CAIRO REQUIRED IMPORTED_TARGET cairo)
stage_bench(house_frame_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/HouseFrameBench.cpp
  LIBS stage_house stage_catalog stage_demo_asset_dir PkgConfig::HOUSE_BENCH_CAIRO)
