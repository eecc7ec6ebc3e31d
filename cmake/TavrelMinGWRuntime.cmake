# tavrel_copy_mingw_runtime(<target>)
#
# A program built with MinGW-w64 needs the compiler's runtime DLLs (the C++ library, the
# unwinder and the POSIX threads layer) on Windows' DLL search path. Copies the ones this
# compiler links against next to <target>'s output after each build, so that the tests and
# the demo run from the build tree, under Wine or on Windows, without further set-up.
# A runtime the compiler does not have (it links that part statically) is skipped.
function(tavrel_copy_mingw_runtime target)
  set(runtime_dlls "")
  foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(
      COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
      OUTPUT_VARIABLE path
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    # Where the compiler has no such file it prints the bare name back.
    if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
      get_filename_component(path "${path}" REALPATH)
      list(APPEND runtime_dlls "${path}")
    endif()
  endforeach()
  if(runtime_dlls)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${runtime_dlls} "$<TARGET_FILE_DIR:${target}>"
      VERBATIM)
  endif()
endfunction()
