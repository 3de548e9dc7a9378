# Rooms: one frame of the living room with the couple, the pet and every component, against the same
# frame's Cairo calls replayed raw.
if(NOT TARGET PkgConfig::BENCH_CAIRO)
  pkg_check_modules(BENCH_CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()
stage_bench(rooms_frame_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoomFrameBench.cpp ${CMAKE_CURRENT_LIST_DIR}/CairoRecorder.cpp
  LIBS stage_catalog stage_demo_asset_dir PkgConfig::BENCH_CAIRO ${CMAKE_DL_LIBS})
