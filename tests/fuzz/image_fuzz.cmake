# The picture loaders' fuzzer (image_fuzz.cpp): the host's image decoding, built alone with stand-ins for the
# host's memory and error services. Included by this folder's CMakeLists.txt.
pkg_check_modules(FUZZ_LUA REQUIRED IMPORTED_TARGET lua5.4)
add_executable(image_fuzz image_fuzz.cpp ${KS_ROOT}/platform/host/images.cpp)
target_include_directories(image_fuzz PRIVATE ${KS_ROOT}/platform/host ${KS_ROOT}/contract)
target_compile_options(image_fuzz PRIVATE ${KS_SANITIZE_FLAGS} -fsanitize=fuzzer)
target_link_options(image_fuzz PRIVATE ${KS_SANITIZE_FLAGS} -fsanitize=fuzzer)
target_link_libraries(image_fuzz PRIVATE PkgConfig::FUZZ_LUA PNG::PNG JPEG::JPEG)
