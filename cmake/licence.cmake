# The project's licence, read from LICENSE, for what the Windows build writes
# of it: `licence`, its text; `copyright`, its copyright line; and
# `copyright_holder`, the name in that line.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(STRIP "${licence}" licence)
if(NOT licence MATCHES "(Copyright \\(c\\) [0-9]+ ([^\n]+))")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\"")
endif()
set(copyright "${CMAKE_MATCH_1}")
set(copyright_holder "${CMAKE_MATCH_2}")
