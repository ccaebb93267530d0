# The two programs of the browser build, from the same objects as the desktop game:
#   saguaro.js + .wasm   the page's game; content and fonts come packed beside it
#                        (scripts/web.sh), the data folder is kept in IndexedDB (page/persist.js).
#                        Linked to be split in two (scripts/web/split.py): saguaro.wasm.orig is
#                        the whole game with its function names, saguaro.wasm the same counting
#                        which functions run, for the profile that decides the split
#   saguaro-node.js      the same game under node, on the machine's own files, for the
#                        scripted end-to-end runs (tests/web)
set(_web ${CMAKE_CURRENT_LIST_DIR})
set(_common_link
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # SDL's sound calls these JavaScript helpers, which the linker does not see it use (named in
  # a file: their names start with a dollar sign, which CMake cannot pass through unharmed).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web}/sdl-audio-functions.json)

target_link_options(saguaro PRIVATE ${_common_link}
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sSPLIT_MODULE=1 -Wno-experimental --profiling-funcs
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  --pre-js ${_web}/page/persist.js)
set_property(TARGET saguaro APPEND PROPERTY LINK_DEPENDS ${_web}/page/persist.js)

add_executable(saguaro-node ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(saguaro-node PRIVATE saguaro_app)
target_link_options(saguaro-node PRIVATE ${_common_link}
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sEXIT_RUNTIME=1)
