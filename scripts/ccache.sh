# shellcheck shell=bash
# Sourced by the build scripts from the checkout's top folder: sets launcher to the cmake
# arguments that put ccache, when installed, in front of the compiler, its cache shared between
# checkouts of the project.
# shellcheck disable=SC2034  # launcher is read by the script that sources this one
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
fi
