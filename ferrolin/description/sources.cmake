set(FL_DESCRIPTION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/levels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preparation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/construction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dynamic_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_freeing.cpp)
