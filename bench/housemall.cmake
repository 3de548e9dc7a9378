# House mall: its three orders of 5,000 sale records against std::stable_sort with the same comparators,
# and the recommended order against the bubble sort it replaces.
stage_bench(house_mall_sort_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/HouseMallSortBench.cpp LIBS stage_house_mall)
