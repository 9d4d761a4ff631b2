# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The -posix compilers give std::thread and the rest of the standard library's threading;
# the runtime is linked in statically, so the programs run on a bare Windows (or under Wine)
# without libgcc, libstdc++ or winpthread DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NUMBRIO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NUMBRIO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NUMBRIO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${NUMBRIO_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW tree only, never from the build machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${NUMBRIO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
