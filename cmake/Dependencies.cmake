# Everything here is a Debian package of packages.txt; nothing is downloaded.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

# The programs look for their fonts beside themselves.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
foreach(font Play-Regular Play-Bold
             RobotoCondensed-Regular RobotoCondensed-Bold RobotoCondensed-Italic RobotoCondensed-BoldItalic)
    find_file(${font} ${font}.ttf PATH_SUFFIXES share/fonts/truetype/play share/fonts/truetype/roboto/unhinted REQUIRED)
    file(CREATE_LINK ${${font}} ${PROJECT_BINARY_DIR}/fonts/${font}.ttf SYMBOLIC)
endforeach()
