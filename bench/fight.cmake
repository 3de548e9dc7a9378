# A frame of a random-match fight while a shell flies, stepped and rendered at 1920 x 1080, against the
# same frame's Cairo calls replayed raw.
if(NOT TARGET PkgConfig::BENCH_CAIRO)
  pkg_check_modules(BENCH_CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()
stage_bench(fight_frame_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FightFrameBench.cpp ${CMAKE_CURRENT_LIST_DIR}/CairoRecorder.cpp
  LIBS stage_petfight_battle stage_catalog stage_demo_asset_dir PkgConfig::BENCH_CAIRO ${CMAKE_DL_LIBS})
