# Cross-compiles for 32-bit Windows (x86), which every Windows runs, with
# Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(mingw_target i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
