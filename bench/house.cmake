# House maps: the painter's order and place-children rebuild of a whole layout against std::sort of the same
# items by the same key and a flat-array fill, as the item count doubles.
stage_bench(house_order_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/HouseOrderBench.cpp LIBS stage_house)
