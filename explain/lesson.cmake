# The lesson's state: plain C++ on the explanation's plan, no Qt.
add_library(kelvasto_lesson STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lesson_state.cpp
)
target_include_directories(kelvasto_lesson PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kelvasto_lesson PUBLIC kelvasto_explanation)

# The lesson panel the explanation window shows under its tables.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(kelvasto_lesson_panel STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lesson_panel.cpp
)
set_target_properties(kelvasto_lesson_panel PROPERTIES AUTOMOC ON)
target_link_libraries(kelvasto_lesson_panel PUBLIC kelvasto_lesson kelvasto_explain Qt6::Widgets)

# The lesson inside the explanation window, and the window opened for a lesson.
add_library(kelvasto_lesson_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lesson_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_window.cpp
)
set_target_properties(kelvasto_lesson_window PROPERTIES AUTOMOC ON)
target_link_libraries(kelvasto_lesson_window PUBLIC kelvasto_explain kelvasto_lesson_panel)
