option(STAGE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(STAGE_WERROR "Treat warnings in our code as errors" ON)
option(STAGE_BUILD_TESTS "Build the tests" ON)
option(STAGE_BUILD_BENCH "Build the benchmarks" ON)

if(STAGE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Warnings for targets built from our own sources.
function(stage_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(STAGE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# stage_library(NAME SOURCES ... [LIBS ...] [PUBLIC_INCLUDE dir])
# A static library of one area; game areas include from the src/ root.
function(stage_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  stage_warnings(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${L_INCLUDES})
  if(L_LIBS)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
endfunction()

# stage_test(NAME AREA area KIND kind SOURCES ... LIBS ...)
# One GoogleTest executable per area and kind, each case registered with CTest.
function(stage_test name)
  cmake_parse_arguments(T "" "AREA;KIND" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  stage_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} stage_test_support GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT T_KIND)
    set(T_KIND unit)
  endif()
  # One label "area:kind": ctest -L matches labels by pattern, so -L area and -L kind both select it.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${T_AREA}:${T_KIND}" TIMEOUT 120
    DISCOVERY_TIMEOUT 120)
endfunction()
