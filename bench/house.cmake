# House maps: the painter's order and place-children rebuild of a whole layout against std::sort of the same
# items by the same key and a flat-array fill, as the item count doubles.
stage_bench(house_order_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/HouseOrderBench.cpp LIBS stage_house)
# A frame of the live house with 60 items and the couple, stepped and rendered at 1080 x 1920, against the
# same frame's Cairo calls replayed raw.
if(NOT TARGET PkgConfig::BENCH_CAIRO)
  pkg_check_modules(BENCH_CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()
stage_bench(house_frame_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HouseFrameBench.cpp ${CMAKE_CURRENT_LIST_DIR}/CairoRecorder.cpp
  LIBS stage_house stage_catalog stage_demo_asset_dir PkgConfig::BENCH_CAIRO ${CMAKE_DL_LIBS})
# The decorating screen: placing and saving a layout of 200 items on the house dress map against the same
# placements and save on flat arrays.
stage_bench(house_dress_save_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/HouseDressSaveBench.cpp
  LIBS stage_house_dress stage_catalog stage_demo_asset_dir)
