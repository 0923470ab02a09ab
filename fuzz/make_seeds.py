#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/: small valid inputs plus the
values that reach arithmetic and allocation - large integers, extended floats (NaN, Inf, 1e300,
denormals), long strings and many objects. Run again after a format changes: python3 make_seeds.py"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


# --- The component stream of label files and the catalogue

def name(s):
    b = s.encode('latin-1')
    return bytes([len(b)]) + b

def integer(v):
    if -128 <= v <= 127:
        return b'\x02' + struct.pack('<b', v)
    if -32768 <= v <= 32767:
        return b'\x03' + struct.pack('<h', v)
    return b'\x04' + struct.pack('<i', v)

def extended(v):
    """An 80-bit extended float from a Python float (or the specials by name)."""
    if v == 'nan':
        return b'\x05' + struct.pack('<QH', 0xC000000000000000, 0x7FFF)
    if v in ('inf', '-inf'):
        return b'\x05' + struct.pack('<QH', 0x8000000000000000, 0xFFFF if v[0] == '-' else 0x7FFF)
    if v == 'max':  # the largest extended, far beyond any double
        return b'\x05' + struct.pack('<QH', 0xFFFFFFFFFFFFFFFF, 0x7FFE)
    if v == 'denormal':
        return b'\x05' + struct.pack('<QH', 1, 0)
    if v == 0:
        return b'\x05' + bytes(10)
    sign = 0x8000 if v < 0 else 0
    m, e = __import__('math').frexp(abs(v))  # v = m * 2**e, 0.5 <= m < 1
    mantissa = int(m * (1 << 64)) & 0xFFFFFFFFFFFFFFFF
    return b'\x05' + struct.pack('<QH', mantissa, sign | (e - 1 + 16383))

def text(s):
    b = s.encode('cp1252', errors='replace')
    return (b'\x06' + bytes([len(b)]) if len(b) < 256 else b'\x0c' + struct.pack('<I', len(b))) + b

def ident(s):
    return b'\x07' + name(s)[0:1] + s.encode('latin-1')

def prop(n, value):
    return name(n) + value

def component(cls, props):
    return b'TPF0' + name(cls) + name('Special1') + b''.join(prop(k, v) for k, v in props) + b'\x00\x00'

def layout(**change):
    fields = dict(TemplateName=text('Avery 5160 Address'), LabelHeight=extended(1.0), LabelWidth=extended(2.65),
                  LabelsAcross=integer(3), LabelsDown=integer(10), TopMargin=extended(0.5),
                  LeftMargin=extended(0.188), HorizontalPitch=extended(2.765), VerticalPitch=extended(1.01),
                  PageWidth=extended(8.5), PageHeight=extended(11.0), RightHalfOffset=extended(0),
                  LowerHalfOffset=extended(0), PrinterType=text('LJ'), PaperCode=text('LTR'), ShapeCode=text('RR'),
                  Category=text('ADDRESS/SHIPPING LABELS'), ArtName=text(''))
    fields.update(change)
    return b''.join(fields.values())

def design(objects, **change):
    return b'\x01' + b''.join(objects) + b'\x00\x01' + layout(**change) + b'\x00'

def box(l=10, t=10, w=120, h=30):
    return [('Left', integer(l)), ('Top', integer(t)), ('Width', integer(w)), ('Height', integer(h))]

def text_label(caption='Hello', extra=()):
    return component('TGPLabel', box() + [('Caption', text(caption)), ('Font.Height', integer(-13)),
                                          ('Font.Name', text('Arial'))] + list(extra))

def lines(items):
    return b'\x01' + b''.join(text(i) for i in items) + b'\x00'

def multi_line(items, extra=()):
    return component('TGMultiLineLabel', box(10, 10, 190, 60) + [('Items.Strings', lines(items)),
                                                                ('AutoSize', b'\x08'), ('Font.Height', integer(-13)),
                                                                ('Font.Name', text('Arial'))] + list(extra))

def circle_text(caption='ABC DEF GHI JKL', extra=()):
    return component('TGPCircleText', box(10, 10, 150, 150) + [('StartingVector', ident('dg180')),
                                                               ('Degrees', ident('dg360')),
                                                               ('Font.Height', integer(-13)),
                                                               ('Font.Name', text('Arial')),
                                                               ('Mirror', b'\x09'), ('DrawLettersAngled', b'\x09'),
                                                               ('Caption', text(caption))] + list(extra))

def binary(b):
    return b'\x0a' + struct.pack('<I', len(b)) + b

def small_bmp(width, height):
    row = (width * 3 + 3) & ~3
    bits = bytes(row * height)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 14 + 40 + len(bits), 0, 0, 54) + info + bits

def shape_surface(extra, size=box(10, 10, 100, 100)):
    return component('TDevezIvozi', size + [('BackColor', ident('clRed')), ('FillDirection', ident('gdDown'))]
                     + list(extra))

def barcode(symbology='QR', data='https://example.org/0042', extra=()):
    return component('TGBarcode', box(10, 10, 120, 120) + [('Symbology', text(symbology)), ('Data', text(data)),
                                                           ('ShowText', b'\x09'), ('Font.Name', text('Arial')),
                                                           ('Color', integer(0)), ('BGColor', integer(0xFFFFFF)),
                                                           ('QuietZones', b'\x09'), ('ErrorCorrection', integer(2)),
                                                           ('FitToBox', b'\x09'), ('ModuleWidth', integer(13)),
                                                           ('Rotation', ident('br90'))] + list(extra))

RICH_ADDRESS = (rb'{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;}'
                rb'\viewkind4\uc1\pard\qc\f0\fs20 Ms. {\b A.} Smith\par\cf1 Unit 14\par}')

def rich_text(rtf, extra=()):
    return component('TGPRichBaseLabel', box(10, 10, 190, 60) + [('RTFText.Data', binary(rtf)),
                                                                 ('BorderStyle', ident('bsSingle')),
                                                                 ('Transparent', b'\x09'),
                                                                 ('BGColor', ident('clWhite'))] + list(extra))

def label_files():
    big, small = 2 ** 31 - 1, -2 ** 31
    texture = small_bmp(4, 4)
    shapes = component('TGLabelShapes', box() + [('Brush.Color', ident('clRed')), ('Pen.Width', integer(3))])
    line = component('TGLineShape', box(5, 5, 200, 4) + [('Pen.Width', integer(big))])
    counter = component('TGCounterLabel', box() + [('Startingnumber', integer(big)), ('RepeatEach', integer(small)),
                                                   ('LeadingZeros', integer(big)), ('TextBefore', text('No. '))])
    return {
        'empty.SW': design([]),
        'objects.SW': design([shapes, text_label(), counter, line]),
        'big-ints.SW': design([component('TGPLabel', box(big, small, big, small))]),
        'edge-ints.SW': design([component('TGPLabel', box(2 ** 20, -2 ** 20, 2 ** 20, 2 ** 20))]),
        'font-and-depth.SW': design([text_label(extra=[('Font.Height', integer(small)), ('DepthShadow', integer(big)),
                                                       ('DepthHighlight', integer(small)), ('Angle', integer(90))])]),
        'nan-layout.SW': design([text_label()], TopMargin=extended('nan'), LeftMargin=extended('inf'),
                                HorizontalPitch=extended(1e300)),
        'huge-label.SW': design([text_label()], LabelHeight=extended(170.0), LabelWidth=extended('max'),
                                PageWidth=extended('denormal'), LabelsAcross=integer(big), LabelsDown=integer(big)),
        'long-caption.SW': design([text_label('W' * 4000, [('Alignment', ident('taCenter'))])]),
        'long-font-name.SW': design([text_label(extra=[('Font.Name', text('F' * 3000))])]),
        'many-objects.SW': design([component('TGLabelShapes', box(i % 200, i % 90, 5, 5)) for i in range(300)]),
        'multi-line.SW': design([multi_line(['Ms. A. Smith', '', '   ', 'Unit 14 Riverside Estate, Long Buckby'],
                                            [('Alignment', ident('taCenter')), ('WordWrap', b'\x09')])]),
        'many-lines.SW': design([multi_line(['line %d of many' % i for i in range(400)], [('WordWrap', b'\x09')])]),
        'circle-texts.SW': design([circle_text(extra=[('Degrees', ident(d)), ('StartingVector', ident(v))])
                                   for d, v in (('dg90', 'dg90'), ('dg180', 'dg270'), ('dg270', 'dg360'))]),
        'circle-text-hostile.SW': design([circle_text('W' * 10000, [('Font.Height', integer(small))]),
                                          circle_text('x', [('Font.Height', integer(-2667)), ('Width', integer(1)),
                                                            ('Height', integer(0))])]),
        'barcodes.SW': design([barcode(), barcode('Code 128', 'SHIP-{counter}', [('FitToBox', b'\x08')]),
                               barcode('EAN-13', '400638133393', [('Rotation', ident('br270'))]),
                               barcode('EAN-13', '4006381333932'), barcode('No such code', 'x'),
                               barcode('PDF417', 'P' * 3000, [('ErrorCorrection', integer(9))]),
                               barcode('Aztec', '', [('ModuleWidth', integer(2 ** 31 - 1)),
                                                     ('Width', integer(1)), ('Height', integer(0))])]),
        'clipboard.tmp': b'\x01' + text_label() + shapes + b'\x00',
        'shape-surfaces.SW': design([
            shape_surface([('Image.Data', binary(struct.pack('<I', len(texture)) + texture)),
                           ('ShadowOrient', ident('soLowerRight')), ('Shape', ident('gstRoundRect')),
                           ('SurfaceType', ident('stBrushImage'))]),
            shape_surface([('Shape', ident('gstPolyGon')), ('Vectors', integer(60)), ('StartingAngle', integer(359))]),
            shape_surface([('OutlineWidth', integer(big)), ('ShadowDepth', integer(small)),
                           ('RoundPerc', integer(big)), ('ShadowOrient', ident('soUpperLeft'))],
                          box(0, 0, 100000, 100000))]),
        'rich-text.SW': design([rich_text(RICH_ADDRESS), rich_text(b'{\\rtf1 ' + b'{' * 3000 + b'deep',
                                                                    [('Transparent', b'\x08')])]),
    }

def catalogues():
    return {
        'one.dat': b'\x01' + layout() + b'\x00',
        'two.dat': b'\x01' + layout() + layout(TemplateName=text('A4 ' + 'x' * 300), PaperCode=text('A4')) + b'\x00',
        'specials.dat': b'\x01' + layout(LabelHeight=extended('nan'), LabelWidth=extended('inf'),
                                         TopMargin=extended(1e300), LabelsAcross=integer(2 ** 31 - 1)) + b'\x00',
        'empty.dat': b'\x01\x00',
    }


# --- SW.INI

def settings():
    return {
        'SW.INI': (b'[Printer]\r\nTopMarginNudge=2\r\nLeftMarginNudge=-3\r\nVerticalSpacing=0x0C\r\n'
                   b'HorizontalSpacing=0\r\n[User]\r\nUseMM=1\r\n[Default Font]\r\nName=Times New Roman\r\n'
                   b'Size=12\r\nBold=1\r\n[Misc]\r\nShow Hints=0\r\n[MRU]\r\nF0=/home/a/one.SW\r\nF1=two.SW\r\n'
                   b'[TSWMainScreen_Placement]\r\nLeft=10\r\nTop=20\r\nRight=800\r\nBottom=600\r\nMaximized=0\r\n'),
        'big-values.ini': (b'[Printer]\nTopMarginNudge=2147483648\nLeftMarginNudge=-99999999999\n'
                           b'VerticalSpacing=0xFFFFFFFFF\n[Default Font]\nSize=0x7FFFFFFF\nName=' + b'N' * 2000 + b'\n'),
        'odd-lines.ini': b'\xef\xbb\xbf[ mru ]\n F0 = "quoted" \n=nokey\n[\nno header\n[MRU]\nF9=second\n',
        'ansi.ini': b'[MRU]\nF0=C:\\Labels\\Caf\xe9.SW\n',
    }


# --- The preview's page stream (PageStreamFormat.h): recorded by the program itself

def page_streams():
    """A header and one page with a few operations, as TReportFiler writes them."""
    def d(v):
        return struct.pack('<d', v)
    header = (b'Y' + struct.pack('<HHH', 1, 1, 9999) + d(8.5) + d(11.0) + d(0) * 4 + b'\x00'
              + struct.pack('<HHHH', 1, 1, 1, 1) + struct.pack('<I', 14) + 'PDF File'.encode('utf-16-be'))
    return {'header-only.bin': header}


# --- The recovery copy (RecoveryFile.cpp): QDataStream, Qt 6.4, big-endian

def recovery():
    def qbytes(b):
        return struct.pack('>I', len(b)) + b
    def qstring(s):
        b = s.encode('utf-16-be')
        return struct.pack('>I', len(b)) + b
    head = struct.pack('>IH', 0x53575243, 1)
    empty_layout = design([])
    return {
        'new-design.swr': head + qstring('') + struct.pack('>f', 1.0) + qbytes(empty_layout) + qbytes(design([text_label()])),
        'named.swr': head + qstring('/home/a/labels.SW') + struct.pack('>f', 1.5) + qbytes(empty_layout)
                     + qbytes(design([component('TGLabelShapes', box())])),
        'huge-claims.swr': head + struct.pack('>I', 0x7FFFFFF0) + struct.pack('>f', float('nan')),
    }


# --- Stored pictures: the binary property of a picture holder and of a bitmap

def pictures():
    def bmp(width, height):
        row = (width * 3 + 3) & ~3
        bits = bytes(row * height)
        info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
        return b'BM' + struct.pack('<IHHI', 14 + 40 + len(bits), 0, 0, 54) + info + bits
    def placeable(wmf, w, h):
        words = [0xCDD7, 0x9AC6, 0, 0, 0, w, h, 2540, 0, 0]
        check = 0
        for x in words:
            check ^= x
        return struct.pack('<10H', *words) + struct.pack('<H', check) + wmf
    small = bmp(2, 2)
    wmf = struct.pack('<HHHIHIH', 1, 9, 0x300, 12, 0, 3, 0) + struct.pack('<IH', 3, 0)
    return {
        'bitmap-property.bin': struct.pack('<I', len(small)) + small,
        'picture-bitmap.bin': name('TBitmap') + struct.pack('<I', len(small)) + small,
        'picture-wmf.bin': name('TMetafile') + struct.pack('<I', len(placeable(wmf, 100, 50)) + 4) + placeable(wmf, 100, 50),
        'huge-bitmap.bin': struct.pack('<I', 62) + bmp(1, 1)[:18] + struct.pack('<ii', 2 ** 31 - 1, -2 ** 31) + bmp(1, 1)[26:],
        'empty.bin': struct.pack('<I', 0),
    }


# --- RTF: the hand-written fixtures of the tests, and a few of what other programs write

def rtf_texts():
    seeds = {}
    fixtures = os.path.join(HERE, '..', 'tests', 'data', 'rtf')
    for file in sorted(os.listdir(fixtures)):
        with open(os.path.join(fixtures, file), 'rb') as f:
            seeds[file] = f.read()
    seeds['address.rtf'] = RICH_ADDRESS
    seeds['formatting.rtf'] = (rb'{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset0 '
                               rb'Times New Roman;}}{\colortbl ;\red0\green0\blue255;\red255\green255\blue0;}'
                               rb'\pard\qj\li300\ri200\fi-100\sb60\sa120\fs20 a\b b\i c\ul d\strike e\cf1 f'
                               rb'\highlight2 g\f1\fs33 h\plain i\tab j\line k\~\_\-\emdash\bullet\par}')
    seeds['hostile.rtf'] = (rb'{\rtf1\fs999999999\u-99999?\uc9\u1234 abc\bin5 {}{}{\li-99999999'
                            rb'\cf4294967296{\*\x{\pict\bin99999}}')
    return seeds

# --- Data files for printing from a list

def data_files():
    return {
        'address.csv': (b'Name,Street,Street2,City\r\n"Ann, Jr.","1 ""Main"" St",,Oslo\r\n'
                        b'Bo,"2 Side St\nBack door",Apt 3,Bergen\r\n'),
        'semicolon-bom.csv': b'\xef\xbb\xbfNavn;By\nZ\xc3\xbcrich;\xe2\x82\xac\n\n;x\n',
        'tab-cr.tsv': b'a\tb\tc\r1\t2\r3\r',
        'ansi.csv': b'Name;City\nZ\xfcrich;\x80\n',
        'open-quote.csv': b'a,b\n1,"never closed\n\n',
        'extra-field.csv': b'a,b\n1,2,3\n',
        'markers.csv': b'<<a>>,<<<b>>>\n<<A>> <<,>>\n',
    }


def main():
    targets = {'label_file': label_files(), 'catalogue': catalogues(), 'settings': settings(),
               'page_stream': page_streams(), 'recovery': recovery(), 'picture': pictures(),
               'rtf': rtf_texts(),
               'csv': data_files()}
    for target, seeds in targets.items():
        folder = os.path.join(HERE, 'corpus', target)
        os.makedirs(folder, exist_ok=True)
        for file, data in seeds.items():
            with open(os.path.join(folder, file), 'wb') as f:
                f.write(data)


if __name__ == '__main__':
    main()
