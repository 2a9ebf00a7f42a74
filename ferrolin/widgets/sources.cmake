set(FL_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/text_codes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/size_limits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_alignment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollbar_target.cpp)
