# Native, with clang and LLVM's libc++ in place of libstdc++. The option
# goes beside CMAKE_CXX_FLAGS, which the presets set.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
add_compile_options(-stdlib=libc++)
add_link_options(-stdlib=libc++)
