#!/usr/bin/env bash
# Makes the Debian package as a distribution would: the Release build of the program alone,
# under the prefix the package installs to, with Debian's hardening flags (fortify, stack
# protector, relro, bindnow, PIE). Then checks it with lintian: no error, no warning and no
# missing hardening. Leaves build-release/kronvik_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/ccache.sh

export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKRONVIK_BUILD_TESTS=OFF -DKRONVIK_WERROR="${KRONVIK_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "${launcher[@]}" >/dev/null
cmake --build build-release -j"$(nproc)"
rm -f build-release/*.deb
(cd build-release && cpack -G DEB >/dev/null)
deb=$(ls build-release/*.deb)

# -I shows the hardening tags, which are only informational.
report=$(lintian -I --fail-on none "$deb")
if grep -E '^(E|W): |hardening-' <<<"$report"; then
  echo "lintian finds fault with $deb" >&2
  exit 1
fi
echo "$deb"
