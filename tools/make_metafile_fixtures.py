#!/usr/bin/env python3
"""Writes the two metafile fixtures the picture tests draw (tests/data/pictures), record by record.

Both show the same figure on a 2 x 1 inch frame (200 x 100 logical units, 100 per inch): a red
filled rectangle in the left half, a blue filled ellipse in the right half, a black line along the
bottom and the word "Logo" in black at the top centre. ImageMagick cannot write metafiles, so the
records are put together here by hand:

  logo.wmf  a placeable Windows metafile (22-byte header with its checksum, then the metafile)
  logo.emf  an enhanced metafile
"""
import pathlib
import struct

OUT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "pictures"
RED, BLUE, BLACK = 0x0000FF, 0xFF0000, 0x000000  # COLORREF is 0x00BBGGRR
FACE = b"DejaVu Sans"


def wmf_record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + b"".join(struct.pack("<h", w) for w in words)


def wmf_words(data):
    data = data + b"\0" * (len(data) % 2)
    return struct.unpack("<%dh" % (len(data) // 2), data)


def wmf_font(height):
    # LOGFONT16: height, width, escapement, orientation, weight, italic/underline, strikeout/charset,
    # precision bytes, quality/pitch, face name.
    face = FACE + b"\0" * (32 - len(FACE))
    body = struct.pack("<5h8B", -height, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0) + face
    return wmf_record(0x02FB, *wmf_words(body))


def make_wmf():
    text = b"Logo"
    records = [
        wmf_record(0x020B, 0, 0),  # SetWindowOrg (y, x)
        wmf_record(0x020C, 100, 200),  # SetWindowExt (y, x)
        wmf_record(0x0102, 1),  # SetBkMode transparent
        wmf_record(0x02FA, 0, 1, 0, *wmf_words(struct.pack("<I", BLACK))),  # pen 0: solid, width 1
        wmf_record(0x02FC, 0, *wmf_words(struct.pack("<I", RED)), 0),  # brush 1: solid red
        wmf_record(0x02FC, 0, *wmf_words(struct.pack("<I", BLUE)), 0),  # brush 2: solid blue
        wmf_font(24),  # font 3
        wmf_record(0x012D, 0),  # SelectObject pen
        wmf_record(0x012D, 1),  # red brush
        wmf_record(0x041B, 90, 90, 30, 10),  # Rectangle (bottom, right, top, left)
        wmf_record(0x012D, 2),  # blue brush
        wmf_record(0x0418, 90, 190, 30, 110),  # Ellipse
        wmf_record(0x0214, 96, 5),  # MoveTo (y, x)
        wmf_record(0x0213, 96, 195),  # LineTo
        wmf_record(0x012D, 3),  # font
        wmf_record(0x0209, *wmf_words(struct.pack("<I", BLACK))),  # SetTextColor
        wmf_record(0x012E, 6),  # SetTextAlign TA_CENTER | TA_TOP
        wmf_record(0x0521, len(text), *wmf_words(text), 2, 100),  # TextOut (count, text, y, x)
        wmf_record(0x0000),  # end of file
    ]
    body = b"".join(records)
    largest = max(len(r) for r in records) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, 9 + len(body) // 2, 4, largest, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 200, 100, 100, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable):
        checksum ^= word
    return placeable + struct.pack("<H", checksum) + header + body


def emf_record(kind, payload):
    return struct.pack("<II", kind, 8 + len(payload)) + payload


def emf_font(handle, height):
    face = FACE.decode().encode("utf-16-le")
    face += b"\0" * (64 - len(face))
    logfont = struct.pack("<5i8B", -height, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0) + face
    # The 320-byte extended form: the LOGFONTW, then full name, style, panose and the rest, all empty.
    return emf_record(82, struct.pack("<I", handle) + logfont + b"\0" * (320 - len(logfont)))


def make_emf():
    text = "Logo".encode("utf-16-le")
    records = [
        emf_record(9, struct.pack("<ii", 200, 100)),  # SetWindowExtEx
        emf_record(10, struct.pack("<ii", 0, 0)),  # SetWindowOrgEx
        emf_record(11, struct.pack("<ii", 200, 100)),  # SetViewportExtEx
        emf_record(18, struct.pack("<I", 1)),  # SetBkMode transparent
        emf_record(38, struct.pack("<IIiiI", 1, 0, 1, 0, BLACK)),  # CreatePen 1
        emf_record(39, struct.pack("<IIII", 2, 0, RED, 0)),  # CreateBrushIndirect 2
        emf_record(39, struct.pack("<IIII", 3, 0, BLUE, 0)),  # CreateBrushIndirect 3
        emf_font(4, 24),
        emf_record(37, struct.pack("<I", 1)),  # SelectObject
        emf_record(37, struct.pack("<I", 2)),
        emf_record(43, struct.pack("<4i", 10, 30, 90, 90)),  # Rectangle
        emf_record(37, struct.pack("<I", 3)),
        emf_record(42, struct.pack("<4i", 110, 30, 190, 90)),  # Ellipse
        emf_record(27, struct.pack("<ii", 5, 96)),  # MoveToEx
        emf_record(54, struct.pack("<ii", 195, 96)),  # LineTo
        emf_record(37, struct.pack("<I", 4)),
        emf_record(24, struct.pack("<I", BLACK)),  # SetTextColor
        emf_record(22, struct.pack("<I", 6)),  # SetTextAlign TA_CENTER | TA_TOP
        # ExtTextOutW: bounds, graphics mode, scales, then EMRTEXT: reference point, count, string
        # offset, options, rectangle, offset of the spacing array (none).
        emf_record(
            84,
            struct.pack("<4iIff", 0, 0, -1, -1, 1, 1.0, 1.0)
            + struct.pack("<iiIII4iI", 100, 2, len(text) // 2, 76, 0, 0, 0, -1, -1, 0)
            + text,
        ),
        emf_record(14, struct.pack("<III", 0, 0, 20)),  # EOF
    ]
    body = b"".join(records)
    description = "Stickwell\0logo\0\0".encode("utf-16-le")
    header_size = 108
    size = header_size + len(description) + len(body)
    header = struct.pack(
        "<II4i4iIIIIHHIIIii",
        1,
        header_size + len(description),
        0, 0, 199, 99,  # bounds in device units
        0, 0, 5080, 2540,  # frame in hundredths of a millimetre: 2 x 1 inches
        0x464D4520,
        0x10000,
        size,
        len(records) + 1,
        5,  # handles: the table's slot 0 and the four objects
        0,
        len(description) // 2,
        header_size,
        0,
        2540, 2540,  # reference device in pixels (100 per inch over 25.4 x 25.4 inches)
    )
    header += struct.pack("<ii", 254, 254)  # the same in millimetres
    header += struct.pack("<III", 0, 0, 0)  # no pixel format, no OpenGL
    header += struct.pack("<ii", 254000, 254000)  # and in micrometres
    return header + description + body


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "logo.wmf").write_bytes(make_wmf())
    (OUT / "logo.emf").write_bytes(make_emf())


if __name__ == "__main__":
    main()
