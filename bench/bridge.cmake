# Host texts through the channel (parse, route, answer) against RapidJSON alone on the same texts.
stage_bench(bridge_channel_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChannelBench.cpp LIBS stage_channel)
