# Cross build for 64-bit Windows with clang and lld, against the same MinGW-w64 headers and
# libraries as the GCC build and GCC's C++ library of the win32 thread model. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
# The resources compiled as in the GCC build: llvm-rc sets other flags and lays them out otherwise.
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_SYSROOT /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# GCC's library folder is named after its thread model (12-win32), which clang does not take for
# a GCC version, so its C++ headers and libraries are named here; the newest GCC wins.
file(GLOB gcc_library_dirs /usr/lib/gcc/x86_64-w64-mingw32/*-win32)
if(NOT gcc_library_dirs)
  message(FATAL_ERROR "No MinGW-w64 GCC of the win32 thread model (g++-mingw-w64-x86-64-win32)")
endif()
list(SORT gcc_library_dirs COMPARE NATURAL ORDER DESCENDING)
list(GET gcc_library_dirs 0 gcc_library_dir)
set(CMAKE_CXX_FLAGS_INIT "")
foreach(headers include/c++ include/c++/x86_64-w64-mingw32 include/c++/backward)
  string(APPEND CMAKE_CXX_FLAGS_INIT " -stdlib++-isystem ${gcc_library_dir}/${headers}")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L${gcc_library_dir}")
