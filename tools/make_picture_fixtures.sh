#!/usr/bin/env bash
# Writes the small picture files the picture tests load (tests/data/pictures), with ImageMagick.
# Every raster file shows the same 8 x 4 figure: in the top three rows the left half red and the
# right half blue, the bottom row all blue, so that a picture read upside down or mirrored shows.
# The PNG with alpha is transparent where the others are blue, which must come out white. The 4- and 8-bit
# bitmaps need more colours than two to be written with that depth: below the figure's top three
# rows they carry rows of greys.
set -euo pipefail
out=$(cd "$(dirname "$0")/.." && pwd)/tests/data/pictures
mkdir -p "$out"
cd "$out"
top=(\( -size 4x3 xc:'#FF0000' -size 4x3 xc:'#0000FF' +append \))
base=("${top[@]}" -size 8x1 xc:'#0000FF' -append)
# No dates or names inside the files, so running the script again writes the same bytes.
strip=(-strip -define png:exclude-chunks=date,time)

convert "${base[@]}" "${strip[@]}" -type Palette -colors 2 BMP3:bmp1.bmp
greys4=(\( -size 8x1 xc: -fx "i/7" \))
greys8=(\( -size 8x3 xc: -fx "(i+8*j)/23" \))
convert "${top[@]}" "${greys4[@]}" -append "${strip[@]}" -type Palette -compress None BMP3:bmp4.bmp
convert "${top[@]}" "${greys8[@]}" -append "${strip[@]}" -type Palette -compress None BMP3:bmp8.bmp
convert "${top[@]}" "${greys8[@]}" -append "${strip[@]}" -type Palette -compress RLE BMP3:bmp8rle.rle
convert "${base[@]}" "${strip[@]}" -type TrueColor BMP3:bmp24.bmp
convert "${base[@]}" "${strip[@]}" -type TrueColorAlpha -alpha on BMP:bmp32.bmp
convert "${base[@]}" "${strip[@]}" -quality 100 -sampling-factor 1x1 jpeg.jpg
convert "${base[@]}" "${strip[@]}" gif.gif
convert "${base[@]}" "${strip[@]}" ico.ico
convert "${base[@]}" "${strip[@]}" -compress None tiff.tif
# ImageMagick writes Targa rows in the order it holds them and only marks the file's orientation:
# one file is marked top-down; the others, marked bottom-up, get their rows reversed first.
convert "${base[@]}" "${strip[@]}" -orient TopLeft -type TrueColor -compress None tga.tga
convert "${base[@]}" "${strip[@]}" -flip -orient BottomLeft -type TrueColor -compress RLE tgarle.tga
convert "${base[@]}" "${strip[@]}" -flip -orient BottomLeft -type Palette -compress None tgamap.tga
convert "${base[@]}" "${strip[@]}" -type Palette pcx8.pcx
convert "${base[@]}" "${strip[@]}" -type TrueColor pcx24.pcx
convert \( -size 4x3 xc:'#FF0000' -size 4x3 xc:none +append \) -size 8x1 xc:none -append "${strip[@]}" PNG32:alpha.png
# Not a picture at all, and a bitmap whose header claims far more rows than the file holds.
printf 'This is not a picture.' > notapicture.bmp
python3 - <<'PY'
import struct
pixels = b"\0" * 16
info = struct.pack("<IiiHHIIiiII", 40, 30000, 30000, 1, 24, 0, 0, 2835, 2835, 0, 0)
header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
open("huge.bmp", "wb").write(header + info + pixels)
PY
