#!/usr/bin/env bash
# Builds Tavrel.dll for the Microsoft ABI with clang-cl and lld-link, and checks it under
# Wine: the library and every program built with /W4 /WX, the export table against the
# committed decorated names, the layout checks, the demo against the Linux demo, the
# determinism workload against the golden file, and the checks program (tests/msvc).
# Installs the Debian packages it needs when they are missing. Exits non-zero on any
# failure.
#
# LLVM brings no Windows runtime, so one is assembled here from Debian's packages: the
# headers of libc++ (in its Microsoft-ABI mode, header parts only), Wine's C runtime and
# Windows headers and its import libraries (which lld-link reads as they are), and the
# stand-ins of tests/msvc for what Microsoft's tools would supply (tests/msvc/include,
# tests/msvc/crt). This is test infrastructure: the DLL users ship is built with
# Microsoft's own tools.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

out=out/msvc
llvm=14

scripts/setup.sh "clang-tools-$llvm" "lld-$llvm" "llvm-$llvm" "libc++-$llvm-dev" libwine-dev wine64

wine_headers=/usr/include/wine/wine
wine_libs=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
# Headers: libc++'s first (its <math.h> wraps the C runtime's), the stand-ins, then Wine's.
# libc++'s headers are used without its compiled library, for which tests/msvc/libcxx
# stands in as a static libc++.lib: they must instantiate std::string and the like in each
# module rather than expect them from libc++'s DLL, and declare nothing as imported.
runtime_flags="/X -imsvc /usr/lib/llvm-$llvm/include/c++/v1 -imsvc $PWD/tests/msvc/include"
runtime_flags+=" -imsvc $wine_headers/msvcrt -imsvc $wine_headers/windows"
runtime_flags+=" -D_LIBCPP_DISABLE_EXTERN_TEMPLATE -D_LIBCPP_DISABLE_VISIBILITY_ANNOTATIONS"

echo "=== $out (clang-cl, the Microsoft ABI, tests under Wine)"

# The libraries, under the names Microsoft's tools and libc++ give them. msvcrt.lib is the
# start-up stand-ins of tests/msvc/crt, libc++.lib those of tests/msvc/libcxx; ucrt.lib is Wine's import library of ucrtbase.dll without
# its own start-up members; oldnames.lib (which /MD asks for) maps no names here.
runtime=$PWD/$out/runtime
rm -rf "$runtime" && mkdir -p "$runtime/crt" "$runtime/libcxx"
for source in tests/msvc/crt/*.cpp tests/msvc/libcxx/*.cpp; do
  part=$(basename "$(dirname "$source")")
  # shellcheck disable=SC2086 # runtime_flags is a list of options
  "clang-cl-$llvm" --target=x86_64-pc-windows-msvc /nologo $runtime_flags /c /O2 /MD /EHsc \
    /std:c++17 /W4 /WX "/Fo$runtime/$part/$(basename "$source" .cpp).obj" -- "$source" &
done
wait
"llvm-lib-$llvm" /nologo "/out:$runtime/msvcrt.lib" "$runtime"/crt/*.obj
"llvm-lib-$llvm" /nologo "/out:$runtime/libc++.lib" "$runtime"/libcxx/*.obj
"llvm-ar-$llvm" rc "$runtime/oldnames.lib"
cp "$wine_libs/libucrtbase.a" "$runtime/ucrt.lib"
"llvm-ar-$llvm" d "$runtime/ucrt.lib" crt_gccmain.o crt_main.o crt_winmain.o crt_wmain.o crt_wwinmain.o
cp "$wine_libs/libvcruntime140.a" "$runtime/vcruntime.lib"
# The system libraries CMake links every program against.
for name in kernel32 user32 gdi32 winspool shell32 ole32 oleaut32 uuid comdlg32 advapi32; do
  cp "$wine_libs/lib$name.a" "$runtime/$name.lib"
done

# The Linux demo, whose output the DLL's demo must match: the release build's when there is
# one (the test command has just built it), else the demo preset's.
linux_demo_dir=out/release
if [ ! -f "$linux_demo_dir/build.ninja" ]; then
  linux_demo_dir=out/demo
  cmake --preset demo >/dev/null
fi
cmake --build "$linux_demo_dir" --target tavrel_demo >/dev/null

source scripts/wine-prefix.sh

# Release optimisation without NDEBUG, so that every assert is checked.
cmake -S tests/msvc -B "$out/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/clang-cl-x86_64-windows.cmake" \
  -DTAVREL_LLVM_VERSION="$llvm" -DTAVREL_MSVC_RUNTIME_FLAGS="$runtime_flags" \
  -DTAVREL_MSVC_LIBRARY_DIRS="$runtime" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="/O2" \
  -DTAVREL_WINE="$wine" -DTAVREL_LINUX_DEMO="$PWD/$linux_demo_dir/examples/tavrel_demo" >/dev/null
cmake --build "$out/build"

wine_start
# A second try for a test, as in test-windows.sh: a Wine process now and then dies while
# starting, before the program's main runs.
(cd "$out/build" && ctest --output-on-failure --no-tests=error --repeat until-pass:2)
