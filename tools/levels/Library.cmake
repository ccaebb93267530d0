# The level tool's board model, exact solver and generator. The game makes its endless boards
# with them, so they build in every configuration (the browser's too), before the scene.
add_library(saguaro_levels_tool STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LevelBoard.cpp ${CMAKE_CURRENT_LIST_DIR}/WaterGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelSolver.cpp ${CMAKE_CURRENT_LIST_DIR}/LevelTraits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelGenerator.cpp ${CMAKE_CURRENT_LIST_DIR}/PackPlan.cpp)
target_include_directories(saguaro_levels_tool PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(saguaro_levels_tool PUBLIC saguaro_board saguaro_levels)
