# The browser build's libraries, as the targets the desktop build finds with pkg-config: built from Debian's
# sources by scripts/build-web-deps.sh into PLUMVALE_WEB_DEPS, the header-only ones copied there too.
set(PLUMVALE_WEB_DEPS "" CACHE PATH "the folder scripts/build-web-deps.sh installed the web libraries in")
if(NOT EXISTS "${PLUMVALE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "the web libraries are missing: give -DPLUMVALE_WEB_DEPS=$(scripts/build-web-deps.sh)")
endif()

function(plumvale_web_library target archive)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${PLUMVALE_WEB_DEPS}/lib/${archive})
  target_include_directories(${target} INTERFACE ${ARGN})
endfunction()

set(web_include ${PLUMVALE_WEB_DEPS}/include)
plumvale_web_library(ZLIB::ZLIB libz.a ${web_include})
plumvale_web_library(PkgConfig::SDL2 libSDL2.a ${web_include}/SDL2)
plumvale_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a ${web_include}/SDL2)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE PkgConfig::SDL2)
plumvale_web_library(PkgConfig::FREETYPE libfreetype.a ${web_include}/freetype2)
target_link_libraries(PkgConfig::FREETYPE INTERFACE ZLIB::ZLIB)
plumvale_web_library(PkgConfig::PUGIXML libpugixml.a ${web_include})

# WebGL stands for OpenGL ES 2.0, and JSON is headers only; threads stay off (one core in a page).
foreach(target PkgConfig::GLES2 nlohmann_json::nlohmann_json Threads::Threads)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
endforeach()
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_include})
