# The installer for every Windows, with the x64 build's program
# (HILBERT_WINDOWS64_EXE) and this 32-bit build's, and the earlier versions'
# installers that its test upgrades; included by CMakeLists.txt in the 32-bit
# tree.
set(package_setup ${PROJECT_BINARY_DIR}/${package}-setup.exe)

# The installer's and the uninstaller's icon is the program's own
# (windows/), which hilbert.exe's build makes.
set(installer_icon ${program_icon})

# The picture beside the welcome and finish pages, made for screens of each
# of these densities, among which the installer picks (installer.nsi); the
# 96 dots per inch one is the pages' own, which the tests at that density see.
set(wizard_pictures ${CMAKE_CURRENT_BINARY_DIR}/wizard)
set(wizard_densities 96 120 144 192)
list(TRANSFORM wizard_densities PREPEND ${wizard_pictures}/wizard- OUTPUT_VARIABLE wizard_files)
list(TRANSFORM wizard_files APPEND .bmp)
set(wizard_bitmap ${wizard_pictures}/wizard-96.bmp)
add_custom_command(OUTPUT ${wizard_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${wizard_pictures}
  COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/windows/wizard_bitmap_from_xpm.py
          ${PROJECT_SOURCE_DIR}/window/mainicon.xpm ${wizard_pictures} ${wizard_densities}
  DEPENDS ${PROJECT_SOURCE_DIR}/windows/wizard_bitmap_from_xpm.py ${PROJECT_SOURCE_DIR}/windows/ico_from_xpm.py
          ${PROJECT_SOURCE_DIR}/window/mainicon.xpm
  VERBATIM)

# add_installer(<setup.exe> VERSION <version> PROGRAMS <x64 exe> <32-bit exe>
#               [TARGET <NSIS target>] [DEPENDS <dependencies>...])
function(add_installer setup)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION;TARGET" "PROGRAMS;DEPENDS")
  list(GET arg_PROGRAMS 0 exe64)
  list(GET arg_PROGRAMS 1 exe32)
  if(arg_TARGET)
    set(target_option -DTARGET=${arg_TARGET})
  endif()
  get_filename_component(name ${setup} NAME)
  add_custom_command(OUTPUT ${setup}
    COMMAND ${CMAKE_COMMAND} -DMAKENSIS=${MAKENSIS} -DOUTFILE=${setup} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/${name}.parts
            -P ${CMAKE_CURRENT_SOURCE_DIR}/make_installer.cmake --
            -V2 -WX -DVERSION=${arg_VERSION} -DEXE64=${exe64} -DEXE32=${exe32}
            ${target_option} -DREADME=${readme} -DLICENSE=${licence_txt}
            -DICON=${installer_icon} -DWIZARD_PICTURES=${wizard_pictures} -DPUBLISHER=${copyright_holder}
            -DCOPYRIGHT=${copyright} ${CMAKE_CURRENT_SOURCE_DIR}/installer.nsi
    DEPENDS ${arg_DEPENDS} ${exe64} ${exe32} ${readme} ${licence_txt} ${installer_icon} hilbert_resources
            ${wizard_files} installer.nsi make_installer.cmake
    VERBATIM)
endfunction()
add_installer(${package_setup} VERSION ${PROJECT_VERSION} PROGRAMS ${HILBERT_WINDOWS64_EXE} $<TARGET_FILE:hilbert>
  DEPENDS hilbert)
add_custom_target(windows_installer DEPENDS ${package_setup})
add_dependencies(windows_package windows_installer)

# For the test of an upgrade: installers of an earlier version, whose programs
# differ from the build's in their bytes (data after the end of the image,
# which Windows does not load) and run as the build's do: one like this, and
# one 64-bit, as earlier versions had, whose copy this one must find and
# replace on 64-bit Windows.
set(previous_version 0.9)
set(previous_exe64 ${CMAKE_CURRENT_BINARY_DIR}/hilbert-${previous_version}-x64.exe)
set(previous_exe32 ${CMAKE_CURRENT_BINARY_DIR}/hilbert-${previous_version}-x86.exe)
set(previous_setup32 ${CMAKE_CURRENT_BINARY_DIR}/hilbert-${previous_version}-setup.exe)
set(previous_setup64 ${CMAKE_CURRENT_BINARY_DIR}/hilbert-${previous_version}-setup-amd64.exe)
# add_previous_program(<previous exe> <exe> <dependencies>...)
function(add_previous_program previous program)
  add_custom_command(OUTPUT ${previous}
    COMMAND ${Python3_EXECUTABLE} -c
            "import sys; open(sys.argv[2], 'wb').write(open(sys.argv[1], 'rb').read() + b'previous version')"
            ${program} ${previous}
    DEPENDS ${ARGN}
    VERBATIM)
endfunction()
add_previous_program(${previous_exe64} ${HILBERT_WINDOWS64_EXE} ${HILBERT_WINDOWS64_EXE})
add_previous_program(${previous_exe32} $<TARGET_FILE:hilbert> hilbert)
add_installer(${previous_setup32} VERSION ${previous_version} PROGRAMS ${previous_exe64} ${previous_exe32})
add_installer(${previous_setup64} VERSION ${previous_version} PROGRAMS ${previous_exe64} ${previous_exe32}
  TARGET amd64-unicode)
add_custom_target(previous_installers DEPENDS ${previous_setup32} ${previous_setup64})
