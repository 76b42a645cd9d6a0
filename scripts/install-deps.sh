#!/usr/bin/env bash
# Installs the Debian 12 packages Kronvik needs to build, run and test.
# Skips apt entirely when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libxcb1-dev
  # the translations: lupdate and lrelease with their CMake functions, and Qt's own texts
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # the languages the tests run the program in
  locales
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick openbox metacity x11-utils x11-xserver-utils pulseaudio pulseaudio-utils
  # a private session bus for the screen saver test, and the fake desktop portal on one
  dbus-daemon dbus-bin python3-dbus python3-gi
  # what a screen reader reads: the accessibility bus and registry, and pyatspi to read them
  at-spi2-core python3-pyatspi
  # a dark desktop palette for the readability tests (qt6ct's "darker" colour scheme)
  qt6ct
  # a headless Wayland compositor with XWayland and its screenshots, for the window's shape there
  sway swaybg xwayland grim
  # the Debian package and the checks of what an installation puts on the desktop
  dpkg-dev file desktop-file-utils appstream man-db lintian
  # the naming and layout checks
  clang-tidy clang-format
  # course timing: the MQTT client (its CMake files need the C library and OpenSSL's headers
  # without depending on them), and for its tests a broker, its clients, certificates made with
  # openssl and network namespaces
  libpaho-mqttpp-dev libpaho-mqtt-dev libssl-dev mosquitto mosquitto-clients openssl iproute2
)

# The locales the tests start the program in, besides the C locale.
locales=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

ungenerated=()
for locale in "${locales[@]}"; do
  locale -a | grep -qix "${locale/UTF-8/utf8}" || ungenerated+=("$locale")
done
if [ ${#ungenerated[@]} -ne 0 ]; then
  echo "Generating the locales: ${ungenerated[*]}"
  for locale in "${ungenerated[@]}"; do
    $sudo sed -i "s/^# *\($locale UTF-8\)/\1/" /etc/locale.gen
  done
  $sudo locale-gen >/dev/null
fi
