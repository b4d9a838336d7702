# The browser build (configured with emcmake): the game on the web backend
# as a page bundle (blockfuze.js, .wasm, which carries the assets, and the
# shell's files, in BLOCKFUZE_WEB_BUNDLE), and the same app as the native
# binary, scripted headless, as a Node program (blockfuze-node.js) for checking that both
# builds play a script alike. No SDL and no libpng: the sysroot's SDL headers
# are of another version, and the page draws through WebGL.

# Compilation is shared by both programs; only their links differ.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
# Optimised across files at the link: a program about 8 KB smaller (brotli),
# for a longer link.
add_compile_options(-flto)
add_link_options(-flto)
add_compile_definitions(BLOCKFUZE_SINGLE_THREAD)
# The browser's own exceptions, not JavaScript's: every call that may throw
# would otherwise go through a JavaScript wrapper, slower and larger.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

include(cmake/rules.cmake)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "src/engine/(sdl|sdl_loader|headless|web)/")
list(REMOVE_ITEM ENGINE_SOURCES ${PLAIN_ENGINE_SOURCES})
# The disk is for the Node programs alone; the page reads its packed assets
# (engine/web/page_files.cpp).
set(DISK_FILES_SOURCE ${CMAKE_SOURCE_DIR}/src/engine/prefs/disk_file_layer.cpp)
list(REMOVE_ITEM ENGINE_SOURCES ${DISK_FILES_SOURCE})
# Clips are made between frames here, not on a thread.
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "src/engine/audio/clip_maker.cpp$")
add_library(blockfuze_engine STATIC ${ENGINE_SOURCES} src/engine/web/clip_maker_between_frames.cpp
                                    src/engine/headless/headless_backend.cpp)
target_include_directories(blockfuze_engine PUBLIC src)
target_link_libraries(blockfuze_engine PUBLIC blockfuze_engine_plain)
# The page reads the bundle's assets, never an installed copy.
target_compile_definitions(blockfuze_engine PUBLIC BLOCKFUZE_VERSION="${PROJECT_VERSION}"
                                                   BLOCKFUZE_DEFAULT_ASSETS="${CMAKE_SOURCE_DIR}/assets"
                                                   BLOCKFUZE_INSTALLED_ASSETS="../share/blockfuze")

blockfuze_add_rules()
blockfuze_game_sources(GAME_SOURCES)
add_library(blockfuze_game STATIC ${GAME_SOURCES})
target_link_libraries(blockfuze_game PUBLIC blockfuze_rules blockfuze_engine)

file(GLOB_RECURSE APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX "src/app/(main.cpp|web/)")
add_library(blockfuze_app STATIC ${APP_SOURCES})
target_link_libraries(blockfuze_app PUBLIC blockfuze_game)

set(WEB_COMMON_LINK -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc -sSUPPORT_LONGJMP=0)

# The scripted interface under Node, reading the real files of the machine.
add_executable(blockfuze_node src/app/main.cpp src/engine/web/headless_only_backends.cpp ${DISK_FILES_SOURCE})
target_link_libraries(blockfuze_node PRIVATE blockfuze_app)
target_link_options(blockfuze_node PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
set_target_properties(blockfuze_node PROPERTIES OUTPUT_NAME blockfuze-node SUFFIX .js)

# The browser's saves on a stand-in localStorage, under Node (scripts/web-check).
add_executable(local_storage_check tests/web/local_storage_check.cpp src/engine/web/local_storage_files.cpp
                                   ${DISK_FILES_SOURCE})
target_link_libraries(local_storage_check PRIVATE blockfuze_engine)
target_link_options(local_storage_check PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=node -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
set_target_properties(local_storage_check PROPERTIES SUFFIX .js)

# The assets packed into the page's program as a source of bytes
# (scripts/tools/asset_pack.cpp), made under Node from the assets folder.
add_executable(asset_pack scripts/tools/asset_pack.cpp ${DISK_FILES_SOURCE})
target_link_libraries(asset_pack PRIVATE blockfuze_engine)
target_link_options(asset_pack PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(PAGE_ASSET_PACK ${CMAKE_BINARY_DIR}/page_asset_pack.cpp)
find_program(NODE_PROGRAM node REQUIRED)
add_custom_command(OUTPUT ${PAGE_ASSET_PACK}
                   COMMAND ${NODE_PROGRAM} $<TARGET_FILE:asset_pack> ${CMAKE_SOURCE_DIR}/assets ${PAGE_ASSET_PACK}
                   DEPENDS asset_pack ${ASSET_FILES} COMMENT "Packing the assets for the page")

# The page.
file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS src/engine/web/*.cpp)
list(FILTER WEB_BACKEND_SOURCES EXCLUDE REGEX "(clip_maker_between_frames|headless_only_backends).cpp$")
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
list(FILTER WEB_APP_SOURCES EXCLUDE REGEX "measure_worker_main.cpp$")
set(BLOCKFUZE_WEB_BUNDLE ${CMAKE_BINARY_DIR}/bundle CACHE PATH "Where the page's files are written")
set(BUNDLE ${BLOCKFUZE_WEB_BUNDLE})
# The page's program, and the studio's: the same program with the level
# studio linked in, which the page loads instead with "?studio", so a
# player's download carries none of the studio.
set(CLOSURE_COMPILER ${CMAKE_SOURCE_DIR}/cmake/closure/closure-compiler)
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/cmake/closure/node_modules/google-closure-compiler-java/compiler.jar)
  message(FATAL_ERROR "The Closure Compiler is not installed (scripts/setup --web installs it)")
endif()
# One library owns the packed assets' source, so the two programs never make it at once.
add_library(blockfuze_page_assets STATIC ${PAGE_ASSET_PACK})
# The studio's page alone starts the measure's workers.
set(PAGE_STUDIO_SOURCES ${CMAKE_SOURCE_DIR}/src/app/web/page_studio.cpp ${CMAKE_SOURCE_DIR}/src/app/web/page_measure.cpp)
list(REMOVE_ITEM WEB_APP_SOURCES ${PAGE_STUDIO_SOURCES})
function(blockfuze_add_page target output exports)
  add_executable(${target} ${ARGN} ${WEB_APP_SOURCES} ${WEB_BACKEND_SOURCES})
  target_link_libraries(${target} PRIVATE blockfuze_app blockfuze_page_assets)
  target_link_options(${target} PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=1
    # The painter asks WebGL 1 for no extension and reads no error back: none of
    # the library's code for either is sent.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
    -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sGL_EMULATE_GLES_VERSION_STRING_FORMAT=0 -sGL_TRACK_ERRORS=0
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,lengthBytesUTF8,stringToUTF8,addRunDependency,removeRunDependency
    -sEXPORTED_FUNCTIONS=_main,_blockfuze_state,_blockfuze_cell_point,_blockfuze_button_point,_blockfuze_frame_work,_blockfuze_mix_audio,_blockfuze_version,_malloc,_free${exports}
    # Only what the shell hands the program, and a browser's own text decoder: a smaller script.
    "-sINCOMING_MODULE_JS_API=[canvas,instantiateWasm,preRun,print,printErr,onAbort]" -sTEXTDECODER=2
    # No JavaScript file system: the assets are in the program, the saves in localStorage.
    -sFILESYSTEM=0
    # The script through the Closure Compiler: about 12 KB less (brotli). What
    # the shell reads of the program it reads as Module's exports, and the
    # page's code names the browser's properties that Closure does not know in
    # quotes, so renaming leaves them alone.
    "SHELL:--closure 1"
    # The optimiser's passes again until they shrink the program no more: 1.5 KB less.
    -sBINARYEN_EXTRA_PASSES=--converge)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${BUNDLE}
                                             CXX_LINKER_LAUNCHER
                                             "${CMAKE_COMMAND};-E;env;EM_CLOSURE_COMPILER=${CLOSURE_COMPILER}")
endfunction()
blockfuze_add_page(blockfuze_web blockfuze "")
blockfuze_add_page(blockfuze_studio_web blockfuze-studio
                   ",_blockfuze_studio_open,_blockfuze_measure_batch,_blockfuze_measure_failed" ${PAGE_STUDIO_SOURCES})
target_compile_definitions(blockfuze_studio_web PRIVATE BLOCKFUZE_PAGE_STUDIO)

# The studio's measure workers' program (web/measure.js starts them): the
# board model and the bot alone, fetched only when Measure is pressed, so no
# part of the first download.
add_executable(blockfuze_measure_worker src/app/web/measure_worker_main.cpp)
target_link_libraries(blockfuze_measure_worker PRIVATE blockfuze_app)
target_link_options(blockfuze_measure_worker PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=worker
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,lengthBytesUTF8,stringToUTF8
  -sEXPORTED_FUNCTIONS=_main,_blockfuze_measure_games,_malloc,_free
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/measure_worker_pre.js")
set_property(TARGET blockfuze_measure_worker APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_SOURCE_DIR}/src/app/web/measure_worker_pre.js)
set_target_properties(blockfuze_measure_worker PROPERTIES OUTPUT_NAME blockfuze-measure SUFFIX .js
                                                          RUNTIME_OUTPUT_DIRECTORY ${BUNDLE})
add_dependencies(blockfuze_studio_web blockfuze_measure_worker)

# The shell, its manifest, icon and service worker, and the font subsets.
# Debian's fonttools (python3-fonttools, with python3-brotli for WOFF2) on
# Debian's own Python, whatever python3 comes first on the path.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(WEB_FONTS)
# Cut to the characters the game can draw, read from its sources and assets
# (cmake/web_font_subset.py); the build fails when the face lacks one.
file(GLOB_RECURSE FONT_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
     ${CMAKE_SOURCE_DIR}/assets/*.json)
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${BUNDLE}/${face}.woff2
    COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/web_font_subset.py /usr/share/fonts/truetype/dejavu/${face}.ttf
            ${BUNDLE}/${face}.woff2 ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/assets
    DEPENDS /usr/share/fonts/truetype/dejavu/${face}.ttf ${CMAKE_SOURCE_DIR}/cmake/web_font_subset.py ${FONT_TEXT_FILES}
    COMMENT "Font subset ${face}.woff2")
  list(APPEND WEB_FONTS ${BUNDLE}/${face}.woff2)
endforeach()
# The icon as PNG too, for home screens that take no SVG.
add_custom_command(OUTPUT ${BUNDLE}/icon-192.png ${BUNDLE}/icon-512.png
  COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/web_icon.py ${BUNDLE} 192 512
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web_icon.py
  COMMENT "App icons")
list(APPEND WEB_FONTS ${BUNDLE}/icon-192.png ${BUNDLE}/icon-512.png)
file(GLOB SHELL_FILES CONFIGURE_DEPENDS web/*)
set(SHELL_OUTPUTS)
foreach(file ${SHELL_FILES})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${BUNDLE}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${BUNDLE}/${name}
                     DEPENDS ${file})
  list(APPEND SHELL_OUTPUTS ${BUNDLE}/${name})
endforeach()
# What the bundle carries from others, linked from the page's corner.
add_custom_command(OUTPUT ${BUNDLE}/NOTICES.txt
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/NOTICES.txt ${BUNDLE}/NOTICES.txt
                   DEPENDS ${CMAKE_SOURCE_DIR}/NOTICES.txt)
list(APPEND SHELL_OUTPUTS ${BUNDLE}/NOTICES.txt)
add_custom_target(blockfuze_web_files ALL DEPENDS ${WEB_FONTS} ${SHELL_OUTPUTS})
add_dependencies(blockfuze_web blockfuze_web_files)
add_dependencies(blockfuze_studio_web blockfuze_web_files)
