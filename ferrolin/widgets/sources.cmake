set(FL_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/text_codes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/styled_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/column_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listview_methods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listview_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_drops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/treeview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/treeview_methods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/treeview_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/size_limits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_alignment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollbar_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kestrune_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kestrune_widget_refresh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kestrune_widget_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/free_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_release.cpp
  ${CMAKE_CURRENT_LIST_DIR}/method_handlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/choice_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pageview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combobox_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_insertion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/private_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/html_history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texteditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textentry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_bindings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/class_version.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_logo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/painted_brush.cpp
  ${CMAKE_CURRENT_LIST_DIR}/painted_group.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollcanvas.cpp)
# The About logo's PNG becomes data of the plugin: its bytes written into a source file of the build.
set(FL_LOGO_PNG ${CMAKE_CURRENT_LIST_DIR}/about_logo.png)
file(READ ${FL_LOGO_PNG} FL_LOGO_HEX HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," FL_LOGO_BYTES "${FL_LOGO_HEX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/about_logo_data.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/about_logo_data.cpp @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FL_LOGO_PNG})
list(APPEND FL_WIDGETS_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/about_logo_data.cpp)
