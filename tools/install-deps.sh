#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need,
# only those missing. `--bench` adds the packages that only the benchmarks use,
# `--fuzz` clang with its fuzzer runtime for ./fuzz.sh.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++ clang-format python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-dev libjpeg-dev libpng-dev libgif-dev zlib1g-dev libminizip-dev
  libcurl4-openssl-dev libsodium-dev
  libcairo2-dev libpango1.0-dev libfontconfig-dev libglib2.0-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev
  xvfb xauth x11-apps fonts-liberation2 fonts-dejavu-core locales
  python3-pyftpdlib python3-openssl
)
bench_packages=(libjpeg-turbo-progs ffmpeg libxml2-utils)
# libFuzzer and the sanitizer runtimes of Debian 12's clang.
fuzz_packages=(clang llvm libclang-rt-dev)

if [[ "${1:-}" == "--bench" ]]; then
  packages+=("${bench_packages[@]}")
elif [[ "${1:-}" == "--fuzz" ]]; then
  packages+=("${fuzz_packages[@]}")
fi

sudo_cmd=()
if [[ "$(id -u)" -ne 0 ]]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Tests of locale-independent number formatting run under de_DE.UTF-8.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  if [[ -f /etc/locale.gen ]] && grep -q '^# *de_DE.UTF-8' /etc/locale.gen; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8' /etc/locale.gen 2>/dev/null; then
    echo "de_DE.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
