# Renders the first screen's pictures with the game itself (cmake -P, from app/CMakeLists.txt):
# one start on a fresh data folder in an offscreen window of the default size, whose picture
# cache then becomes OUT. GAME, OUT and SCRATCH are given with -D.
# The game reads OUT's renderings and would render none of its own: the old ones go first.
file(REMOVE_RECURSE ${SCRATCH} ${OUT})
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/first.txt "frames 3\nquit\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          ASAN_OPTIONS=detect_leaks=0
          ${GAME} --ads off --window 1280x720 --data-dir ${SCRATCH}/data --script ${SCRATCH}/first.txt
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
file(GLOB made ${SCRATCH}/data/cache/pictures/*.pixels)
if(NOT result EQUAL 0 OR NOT made)
  message(WARNING "The first screen's pictures were not made (${result}): a fresh start renders them")
  return()
endif()
file(MAKE_DIRECTORY ${OUT})
file(COPY ${made} DESTINATION ${OUT})
file(REMOVE_RECURSE ${SCRATCH})
