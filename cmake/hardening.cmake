# The program is built as distributions build programs: position-
# independent, with stack protection, fortified C library calls and
# read-only relocations bound at start-up. Each flag is checked, so a
# toolchain without it still builds, and a builder's own CXXFLAGS and
# LDFLAGS still apply beside these.
#
# Every decision is made afresh at each configure, from the flags and
# options as they are then: each check's cached result is dropped before
# it runs, so a reconfigured build links as a fresh one does.
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

option(ELAPSO_HARDEN "Build elapso with the hardening flags" ON)
# Most runs convert one count, and the dynamic loader would take longer to
# bind the C++ runtime than the conversion takes: link it in. A static
# program starts fastest of all, where the C library allows it.
option(ELAPSO_STATIC "Link elapso statically" ON)

# elapso_check(RESULT WHERE CODE FLAG...): whether CODE compiles and links
# with FLAG... on the link line (WHERE is LINK) or on both lines (BOTH). A
# warning counts as a failure: a linker that takes an option only to warn
# that it ignores it does not support it. The colon keeps a folder named
# for warnings in the build's path from failing every check.
function(elapso_check result where code)
  unset(${result} CACHE)
  set(CMAKE_REQUIRED_QUIET ON)
  if(where STREQUAL "BOTH")
    string(REPLACE ";" " " CMAKE_REQUIRED_FLAGS "${ARGN}")
  endif()
  set(CMAKE_REQUIRED_LINK_OPTIONS ${ARGN})
  check_cxx_source_compiles("${code}" ${result} FAIL_REGEX "[Ww]arning: ")
  set(${result} ${${result}} PARENT_SCOPE)
endfunction()

set(flags "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
foreach(config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
  string(APPEND flags " ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
endforeach()
set(plainmain "int main() { return 0; }")

if(ELAPSO_HARDEN)
  check_pie_supported()
  # A static-pie program below sets the flags of its own, which -pie would
  # undo.
  set_target_properties(elapsocore PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # Each flag is tried on a function that it protects, compiled and linked
  # with it: some toolchains (mingw-w64) take the flag but need it at the
  # link as well, for the library that it calls.
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "ELAPSO_HAS${flag}" have)
    elapso_check(${have} BOTH [[
      #include <cstring>
      int main(int argc, char **argv) {
        char text[256];
        std::strcpy(text, argv[argc - 1]);
        return text[0];
      }]] ${flag})
    if(${have})
      target_compile_options(elapsocore PUBLIC ${flag})
      target_link_options(elapsocore INTERFACE ${flag})
    endif()
  endforeach()

  # Fortified calls need the optimiser. A level that the builder's flags
  # or the compiler itself set already (Ubuntu's compilers set 3) is kept
  # as it is; where there is none, optimised builds take level 2.
  elapso_check(ELAPSO_COMPILER_FORTIFIES BOTH [[
    #ifndef _FORTIFY_SOURCE
    #error no _FORTIFY_SOURCE
    #endif
    int main() { return 0; }]] -O2)
  if(flags MATCHES "_FORTIFY_SOURCE")
    message(STATUS "elapso: keeping the _FORTIFY_SOURCE that the flags set")
  elseif(ELAPSO_COMPILER_FORTIFIES)
    message(STATUS "elapso: keeping the _FORTIFY_SOURCE that the compiler sets")
  else()
    target_compile_definitions(elapsocore PUBLIC $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()

  elapso_check(ELAPSO_HAS_RELRO LINK "${plainmain}" "-Wl,-z,relro,-z,now")
  if(ELAPSO_HAS_RELRO)
    target_link_options(elapso PRIVATE -Wl,-z,relro,-z,now)
  endif()
endif()

# The sanitizers' runtimes start with the dynamic loader: a program that
# they instrument cannot be linked statically.
set(static ${ELAPSO_STATIC})
if(static AND flags MATCHES "-fsanitize=")
  message(STATUS "elapso: linked dynamically, as the -fsanitize= in the flags needs")
  set(static OFF)
endif()

set(staticpie OFF)
if(static)
  # A static position-independent program keeps address randomisation;
  # packed relative relocations make its start-up almost as quick as a
  # plain static program's.
  set(link -static)
  if(ELAPSO_HARDEN)
    elapso_check(ELAPSO_HAS_STATIC_PIE LINK "${plainmain}" -static-pie)
    if(ELAPSO_HAS_STATIC_PIE)
      set(staticpie ON)
      set(link -static-pie)
      elapso_check(ELAPSO_HAS_RELR LINK "${plainmain}" -static-pie "-Wl,-z,pack-relative-relocs")
      if(ELAPSO_HAS_RELR)
        list(APPEND link -Wl,-z,pack-relative-relocs)
      endif()
    endif()
  endif()
  elapso_check(ELAPSO_LINKS_STATIC LINK "${plainmain}" ${link})
  if(ELAPSO_LINKS_STATIC)
    target_link_options(elapso PRIVATE ${link})
  else()
    set(staticpie OFF)
    target_link_options(elapso PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endif()

if(staticpie)
  target_compile_options(elapso PRIVATE -fPIE)
elseif(ELAPSO_HARDEN)
  set_target_properties(elapso PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()

# What the program never calls of the libraries it links in is left out:
# a smaller file maps and faults in faster, and the pointers in what is
# left out need no relocating at each start. A builder's
# -Wl,--no-gc-sections is kept.
if(flags MATCHES "no-gc-sections")
  message(STATUS "elapso: keeping every section, as the --no-gc-sections in the flags asks")
else()
  elapso_check(ELAPSO_HAS_GC_SECTIONS LINK "${plainmain}" -Wl,--gc-sections)
  if(ELAPSO_HAS_GC_SECTIONS)
    target_link_options(elapso PRIVATE -Wl,--gc-sections)
  endif()
endif()
# Calls into the C library (strlen, once for each argument) go straight
# through the table of its addresses, which is filled in at start-up, and
# not by way of a jump: one instruction fewer a call. A builder's -fplt is
# kept.
if(flags MATCHES "-fplt")
  message(STATUS "elapso: keeping the -fplt in the flags")
else()
  elapso_check(ELAPSO_HAS_NO_PLT BOTH [[
    #include <cstring>
    int main(int argc, char **argv) {
      return static_cast<int>(std::strlen(argv[argc - 1]));
    }]] -fno-plt)
  if(ELAPSO_HAS_NO_PLT)
    target_compile_options(elapsocore PUBLIC -fno-plt)
    target_link_options(elapsocore INTERFACE -fno-plt)
  endif()
endif()
unset(flags)
unset(plainmain)
