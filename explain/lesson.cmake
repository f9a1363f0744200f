# The lesson's plan and state: plain C++ on the engine's trace, no Qt.
add_library(kelvasto_lesson STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lesson_plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_state.cpp
)
target_include_directories(kelvasto_lesson PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kelvasto_lesson PUBLIC kelvasto_engine)
