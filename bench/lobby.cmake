# Pet-fight lobby: the start-up from account info to the lobby page against the fake server, against the
# same exchange of frames by a bare socket client.
stage_bench(petfight_lobby_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LobbyStartUpBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetBenchSupport.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/TempDir.cpp
  LIBS stage_petfight stage_catalog fake_petfight_server)
