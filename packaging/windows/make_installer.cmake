# Makes the installer with makensis, which is run twice: first to learn the
# size of the uninstaller that the installer writes out, then with it, so
# that the directory page's "Space required" counts the uninstaller too
# (installer.nsi checks that it is the same in both).
# cmake -DMAKENSIS=makensis -DOUTFILE=setup.exe -DSCRATCH=folder -P make_installer.cmake -- ARGUMENT...
# where the ARGUMENTs are makensis's, the script last.
set(arguments)
set(theirs FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(theirs)
    list(APPEND arguments "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(theirs TRUE)
  endif()
endforeach()
list(POP_BACK arguments script)
file(MAKE_DIRECTORY ${SCRATCH})
set(size_file ${SCRATCH}/uninstaller-size)
execute_process(COMMAND ${MAKENSIS} ${arguments} -DOUTFILE=${SCRATCH}/first-setup.exe -DUNINSTALLER_SIZE_FILE=${size_file}
                        ${script}
                COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${size_file} size LIMIT_COUNT 1)
file(REMOVE ${SCRATCH}/first-setup.exe ${size_file})
execute_process(COMMAND ${MAKENSIS} ${arguments} -DOUTFILE=${OUTFILE} -DUNINSTALLER_SIZE=${size} ${script}
                COMMAND_ERROR_IS_FATAL ANY)
