set(FL_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/errors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/attribute_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/method_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/class_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hash_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/callbacks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/method_call.cpp
  ${CMAKE_CURRENT_LIST_DIR}/requester.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_charset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit_version.cpp)
# The screen depth is a source of its own so that unit tests can stand in for the screen.
set(FL_SCREEN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/screen_depth.cpp)
