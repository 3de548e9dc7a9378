# Pet-fight connection: frames through the whole client stack against a plain loopback echo, and one
# frame's round trip through the client against a raw ping-pong of the same bytes.
stage_bench(petfight_net_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NetBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetRoundTripBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetBenchSupport.cpp
  LIBS stage_petfight_net)
