# Host texts through the channel (parse, log, route, answer) against the same work written plainly.
stage_bench(bridge_channel_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChannelBench.cpp LIBS stage_channel)
