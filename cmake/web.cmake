# The web build (preset web). Its libraries come from the prefix scripts/setup-web.sh builds with
# Emscripten from the desktop's Debian sources; they get the target names the desktop's packages give,
# so src/ links them alike.
set(ZOOMTOWN_WEB_PREFIX "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "The web build's libraries")
if(NOT EXISTS "${ZOOMTOWN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${ZOOMTOWN_WEB_PREFIX}: run scripts/setup-web.sh first")
endif()
# Ahead of Emscripten's own folders, whose SDL2 package would fetch SDL as a port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${ZOOMTOWN_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${ZOOMTOWN_WEB_PREFIX}")

find_package(SDL2 REQUIRED CONFIG)
# SDL_image decodes PNG with its built-in stb_image here, yet its package asks for libpng all the same.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(LibXml2 REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED)
find_package(box2d 2.4 REQUIRED)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static)
add_library(PkgConfig::LIBXML2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::LIBXML2 INTERFACE LibXml2::LibXml2)
# Emscripten's own OpenAL, over Web Audio.
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::OPENAL INTERFACE openal)

# The game catches exceptions, which Emscripten leaves out unless asked, both compiling and linking.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang's -Wconversion also means these two, which GCC's (the desktop's) does not.
add_compile_options(-Wno-sign-conversion -Wno-shorten-64-to-32)

# The page reads its assets from the packed file, mounted at /assets.
set(ZOOMTOWN_SOURCE_ASSETS "/assets")
set(ZOOMTOWN_WEB_PACKED "${CMAKE_BINARY_DIR}/packed/assets")

# The assets as packed: the source folder, with the fonts cut down to the characters the game shows.
find_program(ZOOMTOWN_WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
file(GLOB_RECURSE web_font_texts CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
set(web_packed_stamp "${CMAKE_BINARY_DIR}/packed/assets.stamp")
set(web_subset "${CMAKE_SOURCE_DIR}/tools/web/subset-fonts.py")
add_custom_command(OUTPUT "${web_packed_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZOOMTOWN_WEB_PACKED}"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${CMAKE_SOURCE_DIR}/assets" "${ZOOMTOWN_WEB_PACKED}"
  COMMAND "${ZOOMTOWN_WEB_PYTHON}" "${web_subset}" "${CMAKE_SOURCE_DIR}/assets/fonts/fonts.json"
    "${CMAKE_SOURCE_DIR}/assets/strings" "${CMAKE_SOURCE_DIR}/src" "${ZOOMTOWN_WEB_PACKED}/fonts"
  COMMAND "${CMAKE_COMMAND}" -E touch "${web_packed_stamp}"
  DEPENDS ${web_assets} ${web_font_texts} "${web_subset}"
  COMMENT "Packing the assets with subset fonts"
  VERBATIM)
add_custom_target(zoomtown_web_assets DEPENDS "${web_packed_stamp}")

# zoomtown_web_page(target): links TARGET as the page, TARGET.html with its .js, .wasm and packed .data.
function(zoomtown_web_page target)
  set(shell "${CMAKE_SOURCE_DIR}/web/shell.html")
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS "${web_packed_stamp};${shell}")
  add_dependencies(${target} zoomtown_web_assets)
  # No threads: the page must run from any static server, without cross-origin isolation.
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -lidbfs.js
    # Emscripten 3.1.6 cannot call its HTML minifier (it passes it a list), and the shell is small.
    -sMINIFY_HTML=0
    "SHELL:--shell-file ${shell}"
    "SHELL:--preload-file ${ZOOMTOWN_WEB_PACKED}@/assets")
endfunction()
