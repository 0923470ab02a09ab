#!/usr/bin/env bash
# Installs what building, running and testing need on a fresh Debian 12 machine (as root).
# Quick when everything is already there: apt is only asked for packages that are missing, and
# every name below is one dpkg reports as installed once it is (a virtual or renamed package
# would be "missing" for ever). `setup.sh --check` only lists what is missing (exit 1 if any).
# cups brings the socket backend that the CUPS printing test's queue uses.
# fonts-symbola, fonts-dejavu-core and fonts-lohit-deva (its om sign) draw the symbols of Windows symbol fonts that Linux lacks.
# libqpdf-dev puts a PDF job's reused drawing into its file; qpdf checks such files in the tests.
set -euo pipefail

packages=(
    cmake ninja-build python3-minimal g++ clang clang-format libclang-rt-14-dev libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libemf2svg-dev
    fonts-liberation fonts-liberation2 fonts-urw-base35 fonts-wine fonts-symbola fonts-dejavu-core
    fonts-lohit-deva
    xvfb xauth x11-apps x11-xserver-utils imagemagick poppler-utils
    desktop-file-utils appstream libxml2-utils man-db shared-mime-info
    cups-daemon cups-client cups
    libfontconfig-dev pkg-config
    libzint-dev libzxing-dev zbar-tools
    libqpdf-dev qpdf
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ "${1:-}" == --check ]]; then
    ((${#missing[@]})) && echo "Missing packages: ${missing[*]}" >&2 && exit 1
    exit 0
fi

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Run this command as root (or with sudo) once to install them." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
