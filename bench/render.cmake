# Drawing: a frame of 2,000 sprites with running actions rendered at 1080 x 1920 against Cairo compositing
# the same pictures directly; picture decoding against libpng and libjpeg alone.
pkg_check_modules(BENCH_CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
stage_bench(render_frame_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp LIBS engine PkgConfig::BENCH_CAIRO)
stage_bench(image_decode_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImageDecodeBench.cpp LIBS engine PNG::PNG JPEG::JPEG)
# Still sprites, aligned, scaled and rotated: the engine's frame against Cairo drawing the same list.
stage_bench(render_sprites_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpriteDrawBench.cpp LIBS engine PkgConfig::BENCH_CAIRO)
