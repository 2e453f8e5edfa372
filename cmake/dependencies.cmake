# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS json url)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

function(import_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

import_library(curl libcurl)
import_library(deflate libdeflate)
import_library(epoxy epoxy)
import_library(freetype freetype2)
import_library(harfbuzz harfbuzz)
import_library(icu icu-uc icu-i18n)
import_library(openal openal)
import_library(openssl openssl)
import_library(sdl sdl2)
import_library(sqlite sqlite3)
import_library(stb stb)
import_library(yaml yaml-0.1)
import_library(zip libzip)
import_library(zlib zlib)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

link_libraries(fmt)
