find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Makes the target Library::<name> from a pkg-config module. A program links only the libraries that it calls.
function(vorlen_library name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    add_library(Library::${name} ALIAS PkgConfig::${name})
endfunction()
add_link_options(LINKER:--as-needed)

vorlen_library(crypto libcrypto)
vorlen_library(curl libcurl)
vorlen_library(fmt fmt)
vorlen_library(freetype freetype2)
vorlen_library(gles glesv2)
vorlen_library(httplib cpp-httplib)
vorlen_library(openal openal)
vorlen_library(protobuf protobuf)
vorlen_library(sdl sdl2)
vorlen_library(sqlite sqlite3)
vorlen_library(stb stb)
vorlen_library(yaml yaml-cpp)
vorlen_library(zip libzip)

# The library's flags define _REENTRANT, which does nothing but keep the compiler from using the precompiled header.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")

# Protobuf's headers add members under the thread sanitizer, and then no longer fit the installed library. The standard
# library must still know that the sanitizer is on.
if(CMAKE_CXX_FLAGS MATCHES sanitize=thread)
    add_compile_options(-U__SANITIZE_THREAD__ -D_GLIBCXX_TSAN=1)
endif()
