# Debian's hardening flags (stack protector, fortified calls, format checks, full RELRO with
# BIND_NOW) for the program the package ships and every library it links. The sanitizer and
# fuzz builds keep their own instrumentation instead.
option(SUMORA_UTWARDZANIE "Build with the hardening flags of dpkg-buildflags (hardening=+all)" ON)
set(SUMORA_UTWARDZONY OFF)
if(NOT SUMORA_UTWARDZANIE OR SUMORA_SANITIZE OR SUMORA_FUZZ)
  return()
endif()
find_program(SUMORA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT SUMORA_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found (package dpkg-dev): building without hardening")
  return()
endif()

function(sumora_flagi_dpkg rodzaj wynik)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${SUMORA_DPKG_BUILDFLAGS} --get ${rodzaj}
    OUTPUT_VARIABLE flagi OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flagi UNIX_COMMAND "${flagi}")
  # Optimisation, debug information and path maps stay the build type's business.
  list(FILTER flagi EXCLUDE REGEX "^-(g|O[0-9s]?|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${wynik} ${flagi} PARENT_SCOPE)
endfunction()

sumora_flagi_dpkg(CPPFLAGS SUMORA_UTW_CPP)
sumora_flagi_dpkg(CXXFLAGS SUMORA_UTW_CXX)
sumora_flagi_dpkg(LDFLAGS SUMORA_UTW_LD)
foreach(flaga IN LISTS SUMORA_UTW_CPP)
  if(flaga MATCHES "^-D_FORTIFY_SOURCE")
    # Fortified calls need an optimised build.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flaga}>)
  else()
    add_compile_options(${flaga})
  endif()
endforeach()
add_compile_options(${SUMORA_UTW_CXX})
add_link_options(${SUMORA_UTW_LD})
set(SUMORA_UTWARDZONY ON)
message(STATUS "Hardening: ${SUMORA_UTW_CPP} ${SUMORA_UTW_CXX} ${SUMORA_UTW_LD}")
