# The program is built as distributions build programs: position-
# independent, with stack protection, fortified C library calls and
# read-only relocations bound at start-up. Each flag is checked, so a
# toolchain without it still builds, and a distribution's own CXXFLAGS and
# LDFLAGS still apply beside these.
include(CheckLinkerFlag)
include(CheckPIESupported)

option(ELAPSO_HARDEN "Build elapso with the hardening flags" ON)
# Most runs convert one count, and the dynamic loader would take longer to
# bind the C++ runtime than the conversion takes: link it in. A static
# program starts fastest of all, where the C library allows it.
option(ELAPSO_STATIC "Link elapso statically" ON)

if(ELAPSO_HARDEN)
  check_pie_supported()
  # A static-pie program below sets the flags of its own, which -pie would
  # undo.
  set_target_properties(elapsocore PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # Each flag is tried on a function that it protects, compiled and linked
  # with it: some toolchains (mingw-w64) take the flag but need it at the
  # link as well, for the library that it calls.
  include(CheckCXXSourceCompiles)
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "ELAPSO_HAS${flag}" have)
    set(CMAKE_REQUIRED_FLAGS ${flag})
    set(CMAKE_REQUIRED_LINK_OPTIONS ${flag})
    check_cxx_source_compiles([[
      #include <cstring>
      int main(int argc, char **argv) {
        char text[256];
        std::strcpy(text, argv[argc - 1]);
        return text[0];
      }]] ${have})
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(${have})
      target_compile_options(elapsocore PUBLIC ${flag})
      target_link_options(elapsocore INTERFACE ${flag})
    endif()
  endforeach()
  # Fortified calls need the optimiser; a distribution may have set a
  # level of its own already.
  target_compile_options(elapsocore PUBLIC
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
  check_linker_flag(CXX "-Wl,-z,relro,-z,now" ELAPSO_HAS_RELRO)
  if(ELAPSO_HAS_RELRO)
    target_link_options(elapso PRIVATE -Wl,-z,relro,-z,now)
  endif()
endif()

if(ELAPSO_STATIC)
  # A static position-independent program keeps address randomisation;
  # packed relative relocations make its start-up almost as quick as a
  # plain static program's.
  set(static -static)
  if(ELAPSO_HARDEN)
    check_linker_flag(CXX -static-pie ELAPSO_HAS_STATIC_PIE)
    if(ELAPSO_HAS_STATIC_PIE)
      set(static -static-pie)
      check_linker_flag(CXX "-static-pie;-Wl,-z,pack-relative-relocs" ELAPSO_HAS_RELR)
      if(ELAPSO_HAS_RELR)
        list(APPEND static -Wl,-z,pack-relative-relocs)
      endif()
    endif()
  endif()
  check_linker_flag(CXX "${static}" ELAPSO_LINKS_STATIC)
  if(ELAPSO_LINKS_STATIC)
    target_link_options(elapso PRIVATE ${static})
  else()
    target_link_options(elapso PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endif()

if(ELAPSO_HAS_STATIC_PIE AND ELAPSO_LINKS_STATIC)
  target_compile_options(elapso PRIVATE -fPIE)
elseif(ELAPSO_HARDEN)
  set_target_properties(elapso PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
