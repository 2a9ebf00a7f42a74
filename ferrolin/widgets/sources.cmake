set(FL_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/text_codes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/free_image.cpp)
