# The HTML page fuzzer: the HTML view's sources alone (page, container, bounds, loader) with
# the font and drawing libraries, instrumented like the description fuzzer.
file(GLOB HTML_FUZZ_SOURCES CONFIGURE_DEPENDS ${KS_ROOT}/platform/toolkit/src/html/*.cpp)
add_executable(html_fuzz html_fuzz.cpp ${HTML_FUZZ_SOURCES})
target_include_directories(html_fuzz PRIVATE ${KS_ROOT}/platform/toolkit/src ${KS_ROOT}/platform/toolkit/include)
target_include_directories(html_fuzz SYSTEM PRIVATE ${KS_LITEHTML_INCLUDE})
target_compile_options(html_fuzz PRIVATE ${KS_SANITIZE_FLAGS} -fsanitize=fuzzer -Wno-unused-parameter)
target_link_options(html_fuzz PRIVATE ${KS_SANITIZE_FLAGS} -fsanitize=fuzzer)
target_link_libraries(html_fuzz PRIVATE PkgConfig::TK_GFX litehtml)
