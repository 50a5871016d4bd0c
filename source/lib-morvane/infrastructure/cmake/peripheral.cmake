# The peripheral drivers: libgpiod for the GPIO lines, libudev for finding the
# buzzer's input device. Private: no header of this layer includes theirs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBGPIOD REQUIRED IMPORTED_TARGET libgpiod)
pkg_check_modules(LIBUDEV REQUIRED IMPORTED_TARGET libudev)
target_link_libraries(morvane-infrastructure PRIVATE PkgConfig::LIBGPIOD PkgConfig::LIBUDEV)
