# Linux on another processor, with Debian's cross compiler for
# ELAPSO_TRIPLE (i686-linux-gnu, aarch64-linux-gnu, s390x-linux-gnu), run
# under qemu-user's ELAPSO_QEMU (qemu-i386, qemu-aarch64, qemu-s390x). The
# presets set both.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ELAPSO_TRIPLE ELAPSO_QEMU)
string(REGEX REPLACE "-.*" "" processor "${ELAPSO_TRIPLE}")
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${ELAPSO_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ELAPSO_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${ELAPSO_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The dynamically linked tests find the target's libraries there.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ELAPSO_QEMU} -L /usr/${ELAPSO_TRIPLE})
