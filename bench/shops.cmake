# Shops: the wardrobe's owned list parsed and sorted against plain RapidJSON and std::stable_sort, and the
# first page built and one page scrolled at 200, 2,000 and 20,000 items.
stage_bench(shops_list_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShopListBench.cpp
  LIBS stage_shops stage_catalog stage_demo_asset_dir)
