# Sourced by the scripts. Configures a preset's tree unless it is already configured
# from the current presets: ninja runs cmake again by itself when a CMakeLists.txt
# changes, so a second configure of an unchanged tree only costs time.
configure_preset() {
  local preset=$1 tree="build/$1"
  if [ -f "$tree/build.ninja" ] && [ ! CMakePresets.json -nt "$tree/build.ninja" ]; then
    return 0
  fi
  cmake --preset "$preset" >/dev/null
}
