# SPDX-License-Identifier: GPL-3.0-or-later
# Every library and tool Kelvasto's build uses, each found once, here, and only when
# a part of the build that is switched on needs it.

# Python writes the terminal's lines from the catalogues (language/said_table.py), on
# the host, also for a cross build; the tests' scripts run on it too.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The threads kept for the program's life (parallel/); the browser edition has none.
if(NOT EMSCRIPTEN)
  find_package(Threads REQUIRED)
endif()

# utfcpp is header-only, and its own folder holds nothing else, so Debian's copy
# serves the Windows cross build as well without mixing in other host headers.
find_path(UTFCPP_INCLUDE_DIR utf8/checked.h HINTS /usr/include PATH_SUFFIXES utf8cpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)

if(CMAKE_CROSSCOMPILING)
  # Debian's header-only CLI11 and nlohmann-json, without the rest of the host's
  # /usr/include, whose C headers must not be mixed into the cross build.
  set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${host_headers})
  file(CREATE_LINK /usr/include/CLI ${host_headers}/CLI SYMBOLIC)
  file(CREATE_LINK /usr/include/nlohmann ${host_headers}/nlohmann SYMBOLIC)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 INTERFACE ${host_headers})
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${host_headers})
  # {fmt} as Debian ships it for the host, header-only, and the header-only fast_float:
  # the same number formatting and parsing as the native build's, for Windows and the web.
  file(CREATE_LINK /usr/include/fmt ${host_headers}/fmt SYMBOLIC)
  file(CREATE_LINK /usr/include/fast_float ${host_headers}/fast_float SYMBOLIC)
  add_library(fmt::fmt-header-only INTERFACE IMPORTED)
  target_include_directories(fmt::fmt-header-only INTERFACE ${host_headers})
  target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)
  add_library(FastFloat::fast_float INTERFACE IMPORTED)
  target_include_directories(FastFloat::fast_float INTERFACE ${host_headers})
  if(EMSCRIPTEN)
    # The browser's spectrum: Debian's libkissfft-dev, of which only kissfft.hh, header-only.
    file(CREATE_LINK /usr/include/kissfft ${host_headers}/kissfft SYMBOLIC)
    add_library(kissfft::header INTERFACE IMPORTED)
    target_include_directories(kissfft::header INTERFACE ${host_headers})
  endif()
else()
  find_package(CLI11 CONFIG REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(fmt 9 CONFIG REQUIRED)
  find_package(FastFloat CONFIG REQUIRED)
endif()

if(NOT CMAKE_CROSSCOMPILING)
  # FFTW 3 for the spectrum library, and MPFR for the verifier, through pkg-config.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(FFTW3 REQUIRED IMPORTED_TARGET GLOBAL fftw3)
endif()

if(KELVASTO_WINDOW)
  # LinguistTools: the catalogues compiled beside the executable, and lupdate for
  # their update and their test.
  set(qt_components Gui Widgets PrintSupport Charts Svg LinguistTools)
  if(KELVASTO_TESTS)
    list(APPEND qt_components Test)
  endif()
  find_package(Qt6 REQUIRED COMPONENTS ${qt_components})
endif()

if(KELVASTO_TESTS)
  # Makes the tests' own locales, if the system has it (tests/CMakeLists.txt).
  find_program(LOCALEDEF localedef)
  if(CMAKE_CROSSCOMPILING)
    # Built for the target from the sources Debian's googletest package ships.
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  else()
    find_package(GTest REQUIRED)
    # MPFR, the every-input verifier's second oracle.
    pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
  endif()
endif()

if(KELVASTO_BENCH AND KELVASTO_WINDOW)
  find_package(benchmark REQUIRED)
endif()
