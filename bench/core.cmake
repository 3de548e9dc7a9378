# Engine core: one frame step of a tree of sprites with running actions against a flat loop.
stage_bench(core_frame_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameStepBench.cpp LIBS engine)
