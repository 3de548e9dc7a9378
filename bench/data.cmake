# Pet-fight data: cache writes against a raw SQLite insert loop, and package unpacking against raw zlib
# inflate with the same file writes.
stage_bench(petfight_data_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CacheWriteBench.cpp ${CMAKE_CURRENT_LIST_DIR}/UnpackBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/TempDir.cpp
  LIBS stage_petfight_data)
