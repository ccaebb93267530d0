# The browser build's libraries: built static from Debian's sources by scripts/web/deps.sh
# into SAGUARO_WEB_DEPS, and given here the target names the desktop build finds them by.
set(SAGUARO_WEB_DEPS "" CACHE PATH "The prefix scripts/web/deps.sh built the libraries into")
if(NOT IS_DIRECTORY "${SAGUARO_WEB_DEPS}/lib")
  message(FATAL_ERROR "SAGUARO_WEB_DEPS must name the folder scripts/web/deps.sh built; use scripts/web.sh")
endif()

function(saguaro_web_import name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(_libs "")
  foreach(_lib ${ARGN})
    list(APPEND _libs "${SAGUARO_WEB_DEPS}/lib/lib${_lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SAGUARO_WEB_DEPS}/include;${SAGUARO_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${_libs}")
endfunction()

saguaro_web_import(glm::glm)
saguaro_web_import(CLI11::CLI11)
saguaro_web_import(SQLite::SQLite3 sqlite3)
saguaro_web_import(ICU::uc icuuc icudata)
saguaro_web_import(ICU::i18n) # the game reaches nothing outside the common library
saguaro_web_import(PNG::PNG png16 z)
saguaro_web_import(PkgConfig::SDL2 SDL2_ttf SDL2_mixer SDL2_image SDL2 harfbuzz freetype z)
saguaro_web_import(Freetype::Freetype freetype z)
target_include_directories(Freetype::Freetype INTERFACE "${SAGUARO_WEB_DEPS}/include/freetype2")

# The browser's C++ library lacks a few C++20 pieces; small stand-ins fill them (compat/).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# The compiler warns that its std::experimental coroutines, which compat/coroutine names under
# std, go away in a later release; this one has nothing else.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Coroutine frames and the error boundary need real exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The game itself stays at MinSizeRel's -Os: -Oz with link-time optimisation saved 31 KB of
# the Brotli download but made the start up to the first frame a quarter slower.
