# Installs the build into a temporary prefix, moves that prefix elsewhere (as a packager's staging
# folder or a user's unpacked archive is moved) and starts the moved game: --version, then headless
# up to its title screen. Checks the desktop files a distribution expects beside it.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DBINDIR=... -DDATADIR=... -DDATAROOTDIR=... -DMANDIR=...
#         -DDOCDIR=... -DAPP_ID=... -DVERSION=... -DDESKTOP_VALIDATE=... -DAPPSTREAM=... -P InstalledGame.cmake

function(fail what)
  message(FATAL_ERROR "installed game: ${what}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/staged
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  fail("cmake --install failed (${installed})")
endif()
# Nothing of the install may point back at where it was put.
file(RENAME ${WORK_DIR}/staged ${WORK_DIR}/moved)
set(root ${WORK_DIR}/moved)
set(program ${root}/${BINDIR}/cobblefield)

foreach(expected
    ${BINDIR}/cobblefield
    ${DATADIR}/cobblefield/assets/Scenes
    ${DATAROOTDIR}/applications/${APP_ID}.desktop
    ${DATAROOTDIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATAROOTDIR}/icons/hicolor/scalable/apps/cobblefield.svg
    ${MANDIR}/man6/cobblefield.6
    ${DOCDIR}/LICENSE
    ${DOCDIR}/CREDITS.md)
  if(NOT EXISTS ${root}/${expected})
    fail("${expected} is missing")
  endif()
endforeach()
foreach(size 16 24 32 48 64 128 256 512)
  set(icon ${root}/${DATAROOTDIR}/icons/hicolor/${size}x${size}/apps/cobblefield.png)
  if(NOT EXISTS ${icon})
    fail("no ${size}x${size} icon")
  endif()
endforeach()

execute_process(COMMAND ${program} --version RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE complained)
if(NOT code EQUAL 0 OR NOT said STREQUAL "cobblefield ${VERSION}\n")
  fail("--version answered ${code} \"${said}\" ${complained}, not \"cobblefield ${VERSION}\"")
endif()

# Started from a folder with no assets of its own, the game must find the installed ones.
file(WRITE ${WORK_DIR}/title.txt "wait 4\nscene\nquit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ${program} --headless --script ${WORK_DIR}/title.txt --profile ${WORK_DIR}/profile
  WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE complained TIMEOUT 120)
if(NOT code EQUAL 0 OR NOT said MATCHES "scene = Menu")
  fail("the headless start ended ${code} with \"${said}\" ${complained}")
endif()

execute_process(COMMAND ${DESKTOP_VALIDATE} ${root}/${DATAROOTDIR}/applications/${APP_ID}.desktop
  RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT code EQUAL 0 OR NOT said STREQUAL "")
  fail("desktop-file-validate: ${said}")
endif()
execute_process(COMMAND ${APPSTREAM} validate --no-net ${root}/${DATAROOTDIR}/metainfo/${APP_ID}.metainfo.xml
  RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT code EQUAL 0)
  fail("appstreamcli validate: ${said}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "installed game: starts from ${BINDIR} with its data in ${DATADIR}, after a move")
