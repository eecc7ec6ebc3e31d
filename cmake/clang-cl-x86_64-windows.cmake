# Cross-builds Tavrel.dll for Windows x64 with the Microsoft ABI (MSVC's name decoration,
# calling convention, class layout and exceptions), with clang-cl and lld-link from LLVM:
#
#   cmake -S . -B out/msvc -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/clang-cl-x86_64-windows.cmake \
#     -DTAVREL_MSVC_RUNTIME_FLAGS="-imsvc <dir> ..." -DTAVREL_MSVC_LIBRARY_DIRS="<dir>;..."
#
# LLVM brings the compiler and the tools, not a Windows C and C++ runtime: its headers and
# import libraries (ucrt.lib, vcruntime.lib, msvcrt.lib, kernel32.lib) must be given, the
# headers' folders and any defines they need in TAVREL_MSVC_RUNTIME_FLAGS, the libraries'
# folders in TAVREL_MSVC_LIBRARY_DIRS. scripts/test-msvc.sh assembles such a runtime from
# Wine's and libc++'s packages to test the MSVC-ABI build here. The DLL that users ship is
# built with Microsoft's own tools (see the README).
#
# The runtime is always the multi-threaded DLL one (/MD, msvcrt.lib), in every build type:
# the library, its callers and the C runtime that owns their FILE streams must share one,
# and only that one is assembled here (CMake's compiler check would otherwise link a debug
# build against the debug runtime). Per-source instruction-set flags work as with clang
# (-mavx2, -mavx512f) or in MSVC's spelling (/arch:AVX2, /arch:AVX512).
#
# TAVREL_LLVM_VERSION selects versioned tool names (clang-cl-14); empty for unversioned.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TAVREL_LLVM_VERSION "14" CACHE STRING "Suffix of the LLVM tools' names (clang-cl-<N>), or empty")
set(TAVREL_MSVC_RUNTIME_FLAGS "" CACHE STRING "Compile options that locate the Windows runtime's headers")
set(TAVREL_MSVC_LIBRARY_DIRS "" CACHE STRING "Folders of the Windows runtime's import libraries")
# The compiler checks read this file again in a project of their own: pass the settings on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
  TAVREL_LLVM_VERSION TAVREL_MSVC_RUNTIME_FLAGS TAVREL_MSVC_LIBRARY_DIRS)

if(TAVREL_LLVM_VERSION)
  set(_tavrel_llvm "-${TAVREL_LLVM_VERSION}")
else()
  set(_tavrel_llvm "")
endif()
set(CMAKE_C_COMPILER clang-cl${_tavrel_llvm})
set(CMAKE_CXX_COMPILER clang-cl${_tavrel_llvm})
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER lld-link${_tavrel_llvm})
set(CMAKE_AR llvm-lib${_tavrel_llvm})
set(CMAKE_RC_COMPILER llvm-rc${_tavrel_llvm})
set(CMAKE_MT llvm-mt${_tavrel_llvm})

set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL)

set(CMAKE_C_FLAGS_INIT "${TAVREL_MSVC_RUNTIME_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${TAVREL_MSVC_RUNTIME_FLAGS}")
set(_tavrel_libpaths "")
foreach(dir IN LISTS TAVREL_MSVC_LIBRARY_DIRS)
  string(APPEND _tavrel_libpaths " /libpath:${dir}")
endforeach()
foreach(kind IN ITEMS EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "${_tavrel_libpaths}")
endforeach()

# Nothing of the build host's own: headers and libraries come from the folders above.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
