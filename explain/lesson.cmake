# The lesson's plan and state: plain C++ on the engine's trace, no Qt.
add_library(kelvasto_lesson STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lesson_plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_state.cpp
)
kelvasto_offer_headers(kelvasto_lesson explain)
target_link_libraries(kelvasto_lesson PUBLIC kelvasto_engine)

# The lesson panel the explanation window shows under its tables.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(kelvasto_lesson_panel STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lesson_panel.cpp
)
set_target_properties(kelvasto_lesson_panel PROPERTIES AUTOMOC ON)
kelvasto_offer_headers(kelvasto_lesson_panel explain)
target_link_libraries(kelvasto_lesson_panel PUBLIC kelvasto_lesson kelvasto_engine Qt6::Widgets)

# The lesson inside the explanation window, and the window opened for a lesson.
add_library(kelvasto_lesson_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lesson_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_window.cpp
)
set_target_properties(kelvasto_lesson_window PROPERTIES AUTOMOC ON)
kelvasto_offer_headers(kelvasto_lesson_window explain)
target_link_libraries(kelvasto_lesson_window PUBLIC kelvasto_explain kelvasto_lesson_panel kelvasto_engine
                      kelvasto_desktop_request)
