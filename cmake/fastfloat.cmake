# fast_float reads the decimal numbers that the program's own ways leave
# (src/standard.cpp). It is a library of headers alone, the same for every
# target: a cross build takes the host's, from a folder of the build's that
# holds them alone, for the host's include folder holds the host's C
# library too, which must not stand in for the target's.
find_package(FastFloat CONFIG QUIET)
if(NOT FastFloat_FOUND)
  message(FATAL_ERROR "elapso needs fast_float to read numbers: install it "
    "(Debian 12 and later, Ubuntu 24.04 and later: libfast-float-dev), or name "
    "the folder of its FastFloatConfig.cmake with -DFastFloat_DIR=")
endif()
if(CMAKE_CROSSCOMPILING)
  get_target_property(headers FastFloat::fast_float INTERFACE_INCLUDE_DIRECTORIES)
  find_path(ELAPSO_FASTFLOAT_HEADERS fast_float/fast_float.h
    PATHS ${headers} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(own ${PROJECT_BINARY_DIR}/fastfloat)
  file(MAKE_DIRECTORY ${own})
  file(CREATE_LINK ${ELAPSO_FASTFLOAT_HEADERS}/fast_float ${own}/fast_float SYMBOLIC)
  add_library(elapsofastfloat INTERFACE)
  target_include_directories(elapsofastfloat SYSTEM INTERFACE ${own})
  set(ELAPSO_FASTFLOAT elapsofastfloat)
  unset(own)
  unset(headers)
else()
  set(ELAPSO_FASTFLOAT FastFloat::fast_float)
endif()
