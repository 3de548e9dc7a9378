# Pet-fight connection: frames through the whole client stack against a plain loopback echo.
stage_bench(petfight_net_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/NetBench.cpp LIBS stage_petfight_net)
