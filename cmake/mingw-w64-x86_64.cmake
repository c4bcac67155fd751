# Cross-compiling for 64-bit Windows with Debian's mingw-w64 compiler (the POSIX-threads
# variant, which std::thread and Qt's threads need). Used for Qt's own build and for the
# program's; BRELIN_WINDOWS_PREFIXES names the folders (Qt's, for one) that hold Windows
# libraries to link with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRELIN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRELIN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRELIN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BRELIN_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${BRELIN_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${BRELIN_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# Libraries and headers come from the cross compiler's root and the given prefixes only;
# programs run at build time (moc, rcc) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${BRELIN_MINGW_TRIPLET} ${BRELIN_WINDOWS_PREFIXES})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRELIN_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
