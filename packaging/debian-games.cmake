# Run by cpack on the staged files: Debian keeps the commands of games in
# /usr/games. The programs find their shipped files relative to themselves,
# and /usr/games is as far from /usr/share as /usr/bin is.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${staged}/games")
  foreach(program prismatika prismatika-editor)
    file(RENAME "${staged}/bin/${program}" "${staged}/games/${program}")
  endforeach()
  file(GLOB others "${staged}/bin/*")
  if(NOT others)
    file(REMOVE_RECURSE "${staged}/bin")
  endif()
endif()
