#!/usr/bin/env python3
"""Draws the pictures, icons, spinner GIF and bitmap embedded in VelaSkin.dll and writes
VelaSkin.rc (in code page 936, as windres reads it with -c 936).

Python 3 standard library only. The output is the same byte for byte on every run, so the
files in img/ change only when the drawing here changes. Run by hand after editing:

    python3 src/res/generate.py

Resource names come from resource.h beside this file; the pictures are named by their id.
"""
import math
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
IMG_DIR = os.path.join(HERE, 'img')


# ---------------------------------------------------------------------------------------------
# Colours: (r, g, b, a) with every channel 0..255 (floats allowed while drawing).

def rgb(hexstr, a=255):
    v = int(hexstr, 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, a)


def alpha(c, a):
    return (c[0], c[1], c[2], a)


def mix(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(4))


def clamp(v, lo, hi):
    return lo if v < lo else hi if v > hi else v


def vgrad(y0, y1, c0, c1):
    """Vertical gradient paint from c0 at y0 to c1 at y1."""
    span = float(y1 - y0) or 1.0
    return lambda x, y: mix(c0, c1, clamp((y - y0) / span, 0.0, 1.0))


# ---------------------------------------------------------------------------------------------
# Shapes as signed distance functions (negative inside, in pixels). Painting turns the distance
# at each pixel centre into coverage over a one-pixel ramp, which anti-aliases every edge and
# keeps edges on whole pixel coordinates crisp.

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rrect(x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return f


def segment(ax, ay, bx, by, w):
    ex, ey = bx - ax, by - ay
    ll = ex * ex + ey * ey or 1e-9

    def f(x, y):
        t = clamp(((x - ax) * ex + (y - ay) * ey) / ll, 0.0, 1.0)
        return math.hypot(x - ax - ex * t, y - ay - ey * t) - w / 2.0
    return f


def polyline(points, w):
    return union(*[segment(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], w)
                   for i in range(len(points) - 1)])


def polygon(points):
    n = len(points)

    def f(x, y):
        d = (x - points[0][0]) ** 2 + (y - points[0][1]) ** 2
        s = 1.0
        j = n - 1
        for i in range(n):
            px, py = points[i]
            ex, ey = points[j][0] - px, points[j][1] - py
            wx, wy = x - px, y - py
            t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0)
            bx, by = wx - ex * t, wy - ey * t
            d = min(d, bx * bx + by * by)
            c1, c2, c3 = y >= py, y < points[j][1], ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    return f


def arc(cx, cy, r, w, a0, a1):
    """Stroke of width w along the circle from angle a0 to a1 (degrees, y down, a1 > a0),
    with round caps."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))

    def f(x, y):
        dx, dy = x - cx, y - cy
        if (math.degrees(math.atan2(dy, dx)) - a0) % 360.0 <= a1 - a0:
            return abs(math.hypot(dx, dy) - r) - w / 2.0
        return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - w / 2.0
    return f


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def outline(shape, w):
    """The band of width w just inside the shape's edge."""
    def f(x, y):
        d = shape(x, y)
        return max(d, -(d + w))
    return f


def offset(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


# ---------------------------------------------------------------------------------------------
# Canvas: straight (not pre-multiplied) RGBA, composited with "over".

class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]
        self.clip = (0, 0, w, h)

    def set_clip(self, x0, y0, x1, y1):
        self.clip = (max(0, x0), max(0, y0), min(self.w, x1), min(self.h, y1))

    def reset_clip(self):
        self.clip = (0, 0, self.w, self.h)

    def fill(self, shape, paint):
        x0, y0, x1, y1 = self.clip
        painter = paint if callable(paint) else None
        for y in range(y0, y1):
            row = y * self.w
            for x in range(x0, x1):
                cov = 0.5 - shape(x + 0.5, y + 0.5)
                if cov <= 0.0:
                    continue
                c = painter(x + 0.5, y + 0.5) if painter else paint
                sa = c[3] / 255.0 * min(cov, 1.0)
                if sa <= 0.0:
                    continue
                d = self.px[row + x]
                da = d[3] / 255.0
                oa = sa + da * (1.0 - sa)
                k = da * (1.0 - sa)
                d[0] = (c[0] * sa + d[0] * k) / oa
                d[1] = (c[1] * sa + d[1] * k) / oa
                d[2] = (c[2] * sa + d[2] * k) / oa
                d[3] = oa * 255.0

    def fill_rect(self, x0, y0, x1, y1, paint):
        self.fill(rrect(x0, y0, x1, y1), paint)

    def pixel_bytes(self, x, y, with_alpha=True):
        p = self.px[y * self.w + x]
        a = int(round(clamp(p[3], 0, 255)))
        if with_alpha and a == 0:
            return (0, 0, 0, 0)
        c = tuple(int(round(clamp(v, 0, 255))) for v in p[:3])
        return c + (a,) if with_alpha else c


# ---------------------------------------------------------------------------------------------
# File writers.

def png_bytes(canvas, with_alpha=True):
    rows = []
    for y in range(canvas.h):
        row = bytearray(b'\x00')
        for x in range(canvas.w):
            row.extend(canvas.pixel_bytes(x, y, with_alpha))
        rows.append(bytes(row))

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    ihdr = struct.pack('>IIBBBBB', canvas.w, canvas.h, 8, 6 if with_alpha else 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) +
            chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


def bmp24_bytes(canvas):
    stride = (canvas.w * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        row = bytearray()
        for x in range(canvas.w):
            r, g, b = canvas.pixel_bytes(x, y, with_alpha=False)
            row.extend((b, g, r))
        row.extend(b'\x00' * (stride - len(row)))
        pixels.extend(row)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.w, canvas.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + bytes(pixels)


def ico_bytes(canvas):
    """One 32-bit image with alpha; the AND mask marks the mostly transparent pixels."""
    w, h = canvas.w, canvas.h
    xor = bytearray()
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(w):
            r, g, b, a = canvas.pixel_bytes(x, y)
            xor.extend((b, g, r, a))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask.extend(bits)
    info = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + bytes(xor) + bytes(mask)
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', w & 255, h & 255, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def lzw_encode(indices, min_code_size):
    """GIF variable-length LZW, codes packed least significant bit first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    acc = nbits = 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 255)
            acc >>= 8
            nbits -= 8

    def reset():
        return {}, end + 1, min_code_size + 1
    table, next_code, size = reset()
    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, size)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # The decoder lags one code behind, so it widens after reading the next code.
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, next_code, size = reset()
        prefix = k
    emit(prefix, size)
    emit(end, size)
    if nbits:
        out.append(acc & 255)
    return bytes(out)


def gif_bytes(w, h, palette, frames, delay_cs):
    """Looping animated GIF: palette of (r, g, b), frames as lists of palette indices."""
    bits = max(1, (len(palette) - 1).bit_length())
    table = bytearray()
    for i in range(1 << bits):
        table.extend(palette[i] if i < len(palette) else (0, 0, 0))
    data = bytearray(b'GIF89a')
    data += struct.pack('<HHBBB', w, h, 0x80 | 0x70 | (bits - 1), 0, 0)
    data += table
    data += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'
    min_code_size = max(2, bits)
    for indices in frames:
        # Graphic control: no disposal, no transparency (every frame covers the canvas).
        data += struct.pack('<BBBBHBB', 0x21, 0xF9, 4, 0x04, delay_cs, 0, 0)
        data += struct.pack('<BHHHHB', 0x2C, 0, 0, w, h, 0)
        data.append(min_code_size)
        lzw = lzw_encode(indices, min_code_size)
        for i in range(0, len(lzw), 255):
            block = lzw[i:i + 255]
            data.append(len(block))
            data += block
        data.append(0)
    data.append(0x3B)
    return bytes(data)


# ---------------------------------------------------------------------------------------------
# Glyphs, drawn around the centre (cx, cy) with half extent s.

def glyph_close(cx, cy, s, w):
    return union(segment(cx - s, cy - s, cx + s, cy + s, w), segment(cx - s, cy + s, cx + s, cy - s, w))


def glyph_max(cx, cy, s, w):
    box = rrect(cx - s, cy - s, cx + s, cy + s)
    return union(outline(box, w), rrect(cx - s, cy - s, cx + s, cy - s + 2 * w))


def glyph_restore(cx, cy, s, w):
    d = max(2, round(s * 0.45))
    front = rrect(cx - s, cy - s + d, cx + s - d, cy + s)
    back = rrect(cx - s + d, cy - s, cx + s, cy + s - d)
    return union(subtract(outline(back, w), front), outline(front, w),
                 rrect(cx - s, cy - s + d, cx + s - d, cy - s + d + w * 2))


def glyph_min(cx, cy, s, w):
    y = cy + round(s * 0.5)
    return rrect(cx - s, y - w, cx + s, y + w)


CAPTION_GLYPHS = {'close': glyph_close, 'max': glyph_max, 'restore': glyph_restore, 'min': glyph_min}

NORMAL, HOVER, PRESSED, FOCUSED, DISABLED = range(5)
WHITE = (255, 255, 255, 255)


def glyph_with_shadow(canvas, shape, colour, shadow):
    if shadow:
        canvas.fill(offset(shape, 0, 1), shadow)
    canvas.fill(shape, colour)


def draw_glyph(canvas, kind, cx, cy, s, colour, shadow=None):
    # One-pixel strokes on whole pixels stay crisp; the diagonal cross is anti-aliased anyway
    # and needs a little more weight.
    if kind == 'close':
        shape = glyph_close(cx, cy, s - 0.5, 1.6)
    else:
        shape = CAPTION_GLYPHS[kind](cx, cy, s, 1.0)
    glyph_with_shadow(canvas, shape, colour, shadow)


def caption_strip_sky_blue(kind):
    """Sky-blue theme caption button, 5 cells of 24 x 24 on the light blue title bar."""
    c = Canvas(120, 24)
    for state in range(5):
        x0 = state * 24
        c.set_clip(x0, 0, x0 + 24, 24)
        body = rrect(x0 + 1, 1, x0 + 23, 23, 3)
        shift = 1 if state == PRESSED else 0
        glyph = WHITE
        if state == HOVER:
            c.fill(body, rgb('E81123') if kind == 'close' else (255, 255, 255, 72))
        elif state == PRESSED:
            c.fill(body, rgb('A8141E') if kind == 'close' else (24, 80, 150, 140))
        elif state == FOCUSED:
            c.fill(outline(body, 1), (255, 255, 255, 220))
        elif state == DISABLED:
            glyph = (236, 242, 250, 110)
        draw_glyph(c, kind, x0 + 12 + shift, 12 + shift, 5, glyph, (20, 70, 140, 60))
    return c


def caption_strip_big_red(kind, h):
    """Big-red theme caption button, 5 cells of 24 x h on the deep red title bar."""
    c = Canvas(120, h)
    cy = h // 2
    for state in range(5):
        x0 = state * 24
        c.set_clip(x0, 0, x0 + 24, h)
        body = rrect(x0 + 1, 1, x0 + 23, h - 1, 2)
        shift = 1 if state == PRESSED else 0
        glyph = WHITE
        if state == HOVER:
            c.fill(body, rgb('EE4B5A') if kind == 'close' else (255, 255, 255, 64))
        elif state == PRESSED:
            c.fill(body, (110, 6, 18, 210))
        elif state == FOCUSED:
            c.fill(outline(body, 1), (255, 255, 255, 220))
        elif state == DISABLED:
            glyph = (255, 196, 202, 120)
        draw_glyph(c, kind, x0 + 12 + shift, cy + shift, 4, glyph, (90, 0, 10, 70))
    return c


def caption_tab(x0, x1, h):
    """Default-theme caption button body: flat top against the window edge, rounded bottom."""
    return rrect(x0, -4, x1, h, 4)


def caption_strip_default(kind):
    """Default theme minimise/maximise/restore, 5 cells of 25 x 17 on the blue gradient title."""
    c = Canvas(125, 17)
    for state in range(5):
        x0 = state * 25
        c.set_clip(x0, 0, x0 + 25, 17)
        body = caption_tab(x0, x0 + 25, 17)
        shift = 1 if state == PRESSED else 0
        glyph = WHITE
        if state == NORMAL:
            c.fill(body, vgrad(0, 17, (255, 255, 255, 44), (255, 255, 255, 12)))
            c.fill(outline(body, 1), (255, 255, 255, 70))
        elif state == HOVER:
            c.fill(body, vgrad(0, 17, (255, 255, 255, 130), (255, 255, 255, 64)))
            c.fill(outline(body, 1), (255, 255, 255, 170))
        elif state == PRESSED:
            c.fill(body, vgrad(0, 17, (12, 52, 110, 200), (24, 76, 140, 170)))
            c.fill(outline(body, 1), (8, 36, 84, 210))
        elif state == FOCUSED:
            c.fill(body, vgrad(0, 17, (255, 255, 255, 44), (255, 255, 255, 12)))
            c.fill(outline(body, 1.5), (255, 255, 255, 235))
        else:
            c.fill(outline(body, 1), (255, 255, 255, 40))
            glyph = (255, 255, 255, 100)
        draw_glyph(c, kind, x0 + 12 + shift, 8 + shift, 4, glyph, (0, 40, 90, 80))
    return c


def close_strip_default():
    """Default theme close button: red tab, 5 cells of 43 x 17."""
    c = Canvas(215, 17)
    fills = {
        NORMAL: (rgb('EC6858'), rgb('C42E20'), rgb('92201A', 230)),
        HOVER: (rgb('FA8C7C'), rgb('E4463A'), rgb('A42A20', 230)),
        PRESSED: (rgb('A4221A'), rgb('C83628'), rgb('6E1410', 240)),
        FOCUSED: (rgb('EC6858'), rgb('C42E20'), rgb('92201A', 230)),
        DISABLED: (rgb('CACACA'), rgb('A8A8A8'), rgb('8C8C8C', 230)),
    }
    for state in range(5):
        x0 = state * 43
        c.set_clip(x0, 0, x0 + 43, 17)
        body = caption_tab(x0, x0 + 43, 17)
        top, bottom, border = fills[state]
        c.fill(body, vgrad(0, 17, top, bottom))
        c.fill(outline(body, 1), border)
        if state == FOCUSED:
            c.fill(outline(rrect(x0 + 1, -4, x0 + 42, 16, 3), 1), (255, 255, 255, 210))
        shift = 1 if state == PRESSED else 0
        glyph = (240, 240, 240, 230) if state == DISABLED else WHITE
        shape = glyph_close(x0 + 21.5 + shift, 8.5 + shift, 3.5, 1.7)
        glyph_with_shadow(c, shape, glyph, (110, 10, 0, 90) if state != DISABLED else None)
    return c


def help_strip():
    """Round blue help button, 5 cells of 16 x 16."""
    c = Canvas(80, 16)
    looks = {
        NORMAL: (rgb('60AAF0'), rgb('2878D2'), rgb('1E5AAA', 230)),
        HOVER: (rgb('86C3FA'), rgb('4292E6'), rgb('2A6CBE', 230)),
        PRESSED: (rgb('1E60B0'), rgb('2C70C0'), rgb('143E80', 240)),
        FOCUSED: (rgb('60AAF0'), rgb('2878D2'), rgb('0E3C82', 255)),
        DISABLED: (rgb('D0D0D0'), rgb('AAAAAA'), rgb('969696', 230)),
    }
    for state in range(5):
        x0 = state * 16
        c.set_clip(x0, 0, x0 + 16, 16)
        top, bottom, border = looks[state]
        disc = circle(x0 + 8, 8, 7.5)
        c.fill(disc, vgrad(0.5, 15.5, top, bottom))
        c.fill(outline(disc, 1), border)
        if state == FOCUSED:
            c.fill(outline(circle(x0 + 8, 8, 6.5), 1), (255, 255, 255, 200))
        cx = x0 + 8
        question = union(arc(cx, 6.0, 2.4, 1.7, 180, 400),
                         segment(cx + 2.4 * math.cos(math.radians(40)), 6.0 + 2.4 * math.sin(math.radians(40)),
                                 cx, 8.9, 1.7),
                         segment(cx, 8.9, cx, 9.8, 1.7),
                         circle(cx, 12.2, 1.05))
        c.fill(question, (250, 250, 250, 255) if state != DISABLED else (245, 245, 245, 220))
    return c


def refresh_glyph(cx, cy, r, w):
    """Two arcs chasing each other clockwise, each ending in an arrow head."""
    parts = [arc(cx, cy, r, w, 200, 320), arc(cx, cy, r, w, 20, 140)]
    for end in (320, 140):
        a = math.radians(end)
        px, py = cx + r * math.cos(a), cy + r * math.sin(a)
        tx, ty = -math.sin(a), math.cos(a)
        nx, ny = math.cos(a), math.sin(a)
        head = 2.7
        parts.append(polygon([(px + tx * head, py + ty * head),
                              (px - nx * head - tx * 0.6, py - ny * head - ty * 0.6),
                              (px + nx * head - tx * 0.6, py + ny * head - ty * 0.6)]))
    return union(*parts)


def refresh_strip():
    """Circular-arrows refresh button, 5 cells of 20 x 20."""
    c = Canvas(100, 20)
    for state in range(5):
        x0 = state * 20
        c.set_clip(x0, 0, x0 + 20, 20)
        plate = circle(x0 + 10, 10, 9.5)
        glyph = rgb('3C8CDC')
        if state == HOVER:
            c.fill(plate, rgb('E3F0FC'))
            c.fill(outline(plate, 1), rgb('96C4F0'))
            glyph = rgb('2878D2')
        elif state == PRESSED:
            c.fill(plate, rgb('C4DEF6'))
            c.fill(outline(plate, 1), rgb('6EAAE6'))
            glyph = rgb('185AAA')
        elif state == FOCUSED:
            c.fill(outline(plate, 1), (60, 140, 220, 210))
        elif state == DISABLED:
            glyph = rgb('B4B4B4')
        shift = 1 if state == PRESSED else 0
        c.fill(refresh_glyph(x0 + 10 + shift * 0.5, 10 + shift * 0.5, 5.3, 1.8), glyph)
    return c


def page_arrow_strip(last):
    """First/last page arrow: a bar and a triangle, cells enabled and disabled of 16 x 16."""
    c = Canvas(32, 16)
    for state, colour in enumerate((rgb('505A66'), rgb('C4C8CC'))):
        x0 = state * 16
        c.set_clip(x0, 0, x0 + 16, 16)
        if last:
            shape = union(polygon([(x0 + 4.5, 3.5), (x0 + 10, 8), (x0 + 4.5, 12.5)]),
                          rrect(x0 + 10.5, 3.5, x0 + 12.5, 12.5, 0.5))
        else:
            shape = union(polygon([(x0 + 11.5, 3.5), (x0 + 6, 8), (x0 + 11.5, 12.5)]),
                          rrect(x0 + 3.5, 3.5, x0 + 5.5, 12.5, 0.5))
        c.fill(shape, colour)
    return c


def check_box(kind, size, frame, tick_colour, c=None, x0=0, bg=None):
    """Check box of size x size at x0: 'unchecked', 'partial' or 'checked'."""
    c = c or Canvas(size, size)
    c.set_clip(x0, 0, x0 + size, size)
    if bg:
        c.fill_rect(x0, 0, x0 + size, size, bg)
    box = rrect(x0, 0, x0 + size, size, 1.5)
    c.fill(box, vgrad(0, size, rgb('FFFFFF'), rgb('E9EFF6')))
    c.fill(outline(box, 1), frame)
    k = size / 13.0
    if kind == 'partial':
        c.fill(rrect(x0 + 3 * k, 3 * k, x0 + size - 3 * k, size - 3 * k, 1), tick_colour)
    elif kind == 'checked':
        c.fill(polyline([(x0 + 3.0 * k, 6.6 * k), (x0 + 5.6 * k, 9.2 * k), (x0 + 10.2 * k, 3.8 * k)], 1.8),
               tick_colour)
    c.reset_clip()
    return c


BLUE_FRAME = rgb('3C82D2')


def header_check_bitmap():
    """Header check box strip: grey empty, blue empty, blue partial, blue with a green tick."""
    c = Canvas(56, 14, (255, 255, 255, 255))
    check_box('unchecked', 14, rgb('9A9A9A'), None, c, 0)
    check_box('unchecked', 14, BLUE_FRAME, None, c, 14)
    check_box('partial', 14, BLUE_FRAME, BLUE_FRAME, c, 28)
    check_box('checked', 14, BLUE_FRAME, rgb('2EA23C'), c, 42)
    return c


# ---------------------------------------------------------------------------------------------
# Scroll-bar skins: 9 columns (up, down, vertical thumb, vertical track, left, right, horizontal
# thumb, horizontal track, size box) by 3 rows (normal, hot, pressed). The scroll bar copies the
# cells with BitBlt, so every pixel is opaque; thumb bodies and tracks are uniform along the bar
# so that they tile.

def scroll_skin(n, light=False):
    c = Canvas(9 * n, 3 * n, (255, 255, 255, 255))
    track = [rgb('F4F4F4'), rgb('ECECEC'), rgb('E2E2E2')]
    track_edge = [rgb('E6E6E6'), rgb('DCDCDC'), rgb('D0D0D0')]
    button = [(rgb('EEEEEE'), rgb('DFDFDF'), None), (rgb('E8F1FC'), rgb('D2E4F8'), rgb('A0C4EC')),
              (rgb('C8DCF4'), rgb('B4CFF0'), rgb('7AA8DE'))]
    arrow = [rgb('6E6E6E'), rgb('2C74C8'), rgb('1A5296')]
    if light:
        thumb = [(rgb('E4E4E4'), rgb('D8D8D8'), rgb('CECECE')), (rgb('D6E6F8'), rgb('C4D9F2'), rgb('A8C6EA')),
                 (rgb('BCD4F0'), rgb('A8C6EA'), rgb('88B0E0'))]
    else:
        thumb = [(rgb('D6D6D6'), rgb('C6C6C6'), rgb('ADADAD')), (rgb('CADCF2'), rgb('B6CDEA'), rgb('8EB0DC')),
                 (rgb('AFC8EA'), rgb('9CBAE2'), rgb('6E98D0'))]
    grip = [rgb('8C8C8C'), rgb('4C7CB8'), rgb('2E5E9E')]
    a = n * 0.2
    for row in range(3):
        y0 = row * n
        for col in range(9):
            x0 = col * n
            c.set_clip(x0, y0, x0 + n, y0 + n)
            vertical = col < 4
            c.fill_rect(x0, y0, x0 + n, y0 + n, track[row])
            if col in (3, 7):
                # Track: a hairline at both long edges.
                if vertical:
                    c.fill_rect(x0, y0 - n, x0 + 1, y0 + 2 * n, track_edge[row])
                    c.fill_rect(x0 + n - 1, y0 - n, x0 + n, y0 + 2 * n, track_edge[row])
                else:
                    c.fill_rect(x0 - n, y0, x0 + 2 * n, y0 + 1, track_edge[row])
                    c.fill_rect(x0 - n, y0 + n - 1, x0 + 2 * n, y0 + n, track_edge[row])
            elif col in (0, 1, 4, 5):
                top, bottom, border = button[row]
                plate = rrect(x0 + 1, y0 + 1, x0 + n - 1, y0 + n - 1, 2)
                c.fill(plate, vgrad(y0, y0 + n, top, bottom))
                if border:
                    c.fill(outline(plate, 1), border)
                cx, cy = x0 + n / 2.0, y0 + n / 2.0
                h = a * 0.9
                tri = {0: [(cx - a * 1.3, cy + h), (cx + a * 1.3, cy + h), (cx, cy - h)],
                       1: [(cx - a * 1.3, cy - h), (cx + a * 1.3, cy - h), (cx, cy + h)],
                       4: [(cx + h, cy - a * 1.3), (cx + h, cy + a * 1.3), (cx - h, cy)],
                       5: [(cx - h, cy - a * 1.3), (cx - h, cy + a * 1.3), (cx + h, cy)]}[col]
                c.fill(polygon(tri), arrow[row])
            elif col in (2, 6):
                mid, edge, border = thumb[row]
                if vertical:
                    c.fill_rect(x0 + 1, y0 - n, x0 + n - 1, y0 + 2 * n,
                                lambda x, y, x0=x0, mid=mid, edge=edge:
                                mix(edge, mid, 1 - abs((x - x0) / n * 2 - 1)))
                    c.fill_rect(x0 + 1, y0 - n, x0 + 2, y0 + 2 * n, border)
                    c.fill_rect(x0 + n - 2, y0 - n, x0 + n - 1, y0 + 2 * n, border)
                    # Grip in the lower half: three short ridges.
                    gy = y0 + n * 3 // 4
                    for k in (-2, 0, 2):
                        c.fill_rect(x0 + n * 0.3, gy + k, x0 + n * 0.7, gy + k + 1, grip[row])
                else:
                    c.fill_rect(x0 - n, y0 + 1, x0 + 2 * n, y0 + n - 1,
                                lambda x, y, y0=y0, mid=mid, edge=edge:
                                mix(edge, mid, 1 - abs((y - y0) / n * 2 - 1)))
                    c.fill_rect(x0 - n, y0 + 1, x0 + 2 * n, y0 + 2, border)
                    c.fill_rect(x0 - n, y0 + n - 2, x0 + 2 * n, y0 + n - 1, border)
                    gx = x0 + n * 3 // 4
                    for k in (-2, 0, 2):
                        c.fill_rect(gx + k, y0 + n * 0.3, gx + k + 1, y0 + n * 0.7, grip[row])
            elif row < 2:
                # Size box: grip dots in the outer corner (right for row 0, left for row 1).
                step = max(3, n // 4)
                for i in range(3):
                    for j in range(3 - i):
                        px = x0 + n - 4 - step * (i + j) if row == 0 else x0 + 2 + step * (i + j)
                        py = y0 + n - 4 - step * i
                        c.fill_rect(px, py, px + 2, py + 2, grip[0])
            else:
                c.fill(rrect(x0 + 1, y0 + 1, x0 + n - 1, y0 + n - 1, 1), track_edge[2])
    c.reset_clip()
    return c


# ---------------------------------------------------------------------------------------------
# Progress bar pieces: the frame (drawn as a nine-grid with 2-pixel margins), the fill that
# slides with the progress (1-pixel margins), the soft head after the fill's end, and the
# moving highlight (30 frames stacked vertically).

PROGRESS_SETS = {
    'green': {'line': rgb('5A9BDC'), 'inside': (rgb('FBFDFF'), rgb('EAF2FA')),
              'fill': (rgb('9DE47F'), rgb('3EAF32')), 'fill_line': rgb('2F8C26'), 'head': rgb('74D25C'),
              'shine': (255, 255, 255)},
    'red': {'line': rgb('D2505A'), 'inside': (rgb('FFFBFB'), rgb('FBECEE')),
            'fill': (rgb('FA8C8C'), rgb('C8202D')), 'fill_line': rgb('9C1420'), 'head': rgb('EA5A5E'),
            'shine': (255, 236, 236)},
}


def progress_frame(look):
    c = Canvas(90, 12)
    body = rrect(0, 0, 90, 12, 2)
    c.fill(body, vgrad(0, 12, *look['inside']))
    c.fill(outline(body, 1), look['line'])
    return c


def progress_fill(look):
    c = Canvas(86, 8)
    body = rrect(0, 0, 86, 8, 1.5)
    c.fill(body, vgrad(0, 8, *look['fill']))
    c.fill(rrect(1, 1, 85, 2.5), (255, 255, 255, 90))
    c.fill(outline(body, 1), alpha(look['fill_line'], 200))
    return c


def progress_head(look):
    c = Canvas(5, 8)
    colour = look['head']
    c.fill(rrect(-2, 0, 5, 8, 1.5), lambda x, y: alpha(colour, 190 * (1 - x / 5.0) ** 1.6))
    return c


def progress_animation(look):
    c = Canvas(86, 240)
    sigma = 7.0
    for i in range(30):
        y0 = i * 8
        c.set_clip(0, y0, 86, y0 + 8)
        centre = -14 + (86 + 28) * i / 29.0
        c.fill(rrect(1, y0 + 1, 85, y0 + 7, 1),
               lambda x, y, centre=centre: look['shine'] + (150 * math.exp(-((x - centre) ** 2) / (2 * sigma ** 2)),))
    c.reset_clip()
    return c


# ---------------------------------------------------------------------------------------------
# Icons.

def dot_icon(top, bottom):
    c = Canvas(8, 8)
    c.fill(circle(4, 4, 3.2), vgrad(1, 7, top, bottom))
    return c


def triangle_icon(down, colour):
    c = Canvas(10, 10)
    if down:
        pts = [(1.5, 3), (8.5, 3), (5, 7.5)]
    else:
        pts = [(3, 1.5), (3, 8.5), (7.5, 5)]
    c.fill(polygon(pts), colour)
    return c


def clear_icon():
    c = Canvas(8, 8)
    c.fill(glyph_close(4, 4, 2.4, 1.6), rgb('DC3C3C'))
    return c


def search_icon():
    c = Canvas(13, 13)
    colour = rgb('6E6E6E')
    c.fill(outline(circle(5.3, 5.3, 4.2), 1.5), colour)
    c.fill(segment(8.4, 8.4, 11.6, 11.6, 2.2), colour)
    return c


def exclamation_icon():
    c = Canvas(64, 64)
    disc = circle(32, 32, 30)
    c.fill(offset(disc, 0, 1), (0, 40, 100, 50))
    c.fill(disc, vgrad(2, 62, rgb('6EB8F8'), rgb('1E6ECC')))
    c.fill(outline(disc, 1.5), rgb('1658A8', 230))
    c.fill(intersect(circle(32, 20, 24), disc), (255, 255, 255, 36))
    bar = polygon([(28.2, 13), (35.8, 13), (34.2, 38), (29.8, 38)])
    mark = union(lambda x, y: bar(x, y) - 1.0, circle(32, 47, 4.2))
    c.fill(offset(mark, 0, 1), (0, 40, 110, 70))
    c.fill(mark, WHITE)
    return c


# ---------------------------------------------------------------------------------------------
# Spinner: eight dots on a ring whose shading repeats every four dots, so four frames, each
# turning the pattern by one dot, loop seamlessly. Frames are opaque on white: the player draws
# frames over each other without disposal and keys out its white background.

def spinner_gif():
    size = 20
    shades = [rgb('2878D2'), rgb('6AA4E4'), rgb('A6CAF0'), rgb('D6E6F8')]
    levels = 16
    palette = [(255, 255, 255)]
    for shade in shades:
        for k in range(1, levels + 1):
            t = k / float(levels)
            palette.append(tuple(int(round(255 + (shade[i] - 255) * t)) for i in range(3)))
    frames = []
    for f in range(4):
        indices = []
        dots = []
        for d in range(8):
            a = math.radians(d * 45 - 90)
            dots.append((10 + 7.0 * math.cos(a), 10 + 7.0 * math.sin(a), (f - d) % 4))
        for y in range(size):
            for x in range(size):
                index = 0
                for dx, dy, shade in dots:
                    cov = clamp(0.5 - (math.hypot(x + 0.5 - dx, y + 0.5 - dy) - 1.8), 0.0, 1.0)
                    if cov > 0:
                        index = 1 + shade * levels + max(0, int(round(cov * levels)) - 1)
                        break
                indices.append(index)
        frames.append(indices)
    return gif_bytes(size, size, palette, frames, 10)


# ---------------------------------------------------------------------------------------------
# The resource script.

def page_bar(name, w, style, long_captions, edit, counter):
    """Controls of a page bar template: buttons, jump label, hidden placeholder of the jump
    control (the bar creates the list or edit in its place), unit label, counter."""
    prev_text, next_text = ('上一页', '下一页') if long_captions else ('上页', '下页')
    bw = 34 if long_captions else 28
    x = 2
    lines = ['%s DIALOGEX 0, 0, %d, 24' % (name, w), 'STYLE %s' % style,
             'FONT 8, "MS Shell Dlg", 400, 0, 0x1', 'BEGIN']
    for text, ctl, width in (('首页', 'IDC_PAGE_FIRST', 28), (prev_text, 'IDC_PAGE_PREV', bw),
                             (next_text, 'IDC_PAGE_NEXT', bw), ('末页', 'IDC_PAGE_LAST', 28)):
        lines.append('    PUSHBUTTON      "%s", %s, %d, 5, %d, 14' % (text, ctl, x, width))
        x += width + 4
    x += 6
    lines.append('    LTEXT           "跳转至第", IDC_PAGE_GOTO_LABEL, %d, 8, 36, 10' % x)
    x += 38
    holder = 'IDC_PAGE_EDIT' if edit else 'IDC_PAGE_LIST'
    lines.append('    CONTROL         "", %s, "Static", SS_BLACKFRAME | NOT WS_VISIBLE, %d, 5, 30, 14' % (holder, x))
    x += 32
    lines.append('    LTEXT           "页", IDC_PAGE_UNIT_LABEL, %d, 8, 10, 10' % x)
    x += 14
    if counter:
        lines.append('    LTEXT           "%s", IDC_PAGE_COUNTER, %d, 8, 60, 10' % (counter, x))
    lines.append('END')
    return lines


def message_box(name, style):
    return ['%s DIALOGEX 0, 0, 219, 89' % name, 'STYLE %s' % style,
            'FONT 8, "MS Shell Dlg", 400, 0, 0x1', 'BEGIN',
            '    DEFPUSHBUTTON   "确定", IDOK, 51, 66, 50, 14',
            '    PUSHBUTTON      "取消", IDCANCEL, 118, 66, 50, 14',
            '    LTEXT           "", IDC_MSGBOX_TEXT, 40, 24, 168, 32',
            '    CONTROL         "", IDC_MSGBOX_ICON, "Static", SS_LEFT, 10, 24, 22, 20',
            'END']


def empty_box(name, style):
    return ['%s DIALOGEX 0, 0, 186, 94' % name, 'STYLE %s' % style,
            'FONT 8, "MS Shell Dlg", 400, 0, 0x1', 'BEGIN', 'END']


def resource_script(names, pictures, gifs, bitmaps, icons):
    lines = ['// Generated by generate.py from resource.h; edit the generator, not this file.',
             '// Encoded in code page 936.',
             '#include <winresrc.h>', '#include "resource.h"', '',
             '#pragma code_page(936)', 'LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED', '']
    for rid in sorted(pictures):
        lines.append('%-32s PNG    "img/%d.png"' % (names[rid], rid))
    for rid in sorted(gifs):
        lines.append('%-32s GIF    "img/%d.gif"' % (names[rid], rid))
    for rid in sorted(bitmaps):
        lines.append('%-32s BITMAP "img/%d.bmp"' % (names[rid], rid))
    for rid in sorted(icons):
        lines.append('%-32s ICON   "img/%d.ico"' % (names[rid], rid))
    lines.append('')
    popup = 'DS_SETFONT | WS_POPUP | WS_SYSMENU'
    for block in (
            page_bar('IDD_PAGE_OPTION_DLG', 345, 'DS_SETFONT | WS_CHILD | WS_VISIBLE', False, False, '第0/0页'),
            page_bar('IDD_PAGE_OPTION_DLG_V2', 345, 'DS_SETFONT | WS_CHILD', False, True, '共0页'),
            page_bar('IDD_PAGE_OPTION_DLG_V3', 365, 'DS_SETFONT | WS_CHILD', True, False, None),
            page_bar('IDD_PAGE_OPTION_DLG_V4', 367, 'DS_SETFONT | WS_CHILD', True, True, '共0页'),
            message_box('IDD_VL_MSGBOX', popup),
            message_box('IDD_VL_MSGBOX_TOPMOST', popup + ' | DS_SYSMODAL'),
            empty_box('IDD_MESSAGE_BOX', 'DS_SETFONT | WS_POPUP'),
            empty_box('IDD_MESSAGE_BOX_TOPMOST', 'DS_SETFONT | WS_POPUP | DS_SYSMODAL')):
        lines.extend(block)
        lines.append('')
    return '\r\n'.join(lines).encode('gbk')


def read_names():
    names = {}
    with open(os.path.join(HERE, 'resource.h'), encoding='ascii') as f:
        for m in re.finditer(r'^#define\s+(\w+)\s+(\d+)\s*$', f.read(), re.M):
            names[int(m.group(2))] = m.group(1)
    return names


def build():
    """Every picture by resource id, as (canvas, keeps alpha)."""
    pictures = {
        50009: refresh_strip(),
        50010: scroll_skin(20),
        50011: scroll_skin(14),
        50019: scroll_skin(12, light=True),
        50020: caption_strip_sky_blue('close'),
        50021: caption_strip_sky_blue('max'),
        50022: caption_strip_sky_blue('min'),
        50023: caption_strip_sky_blue('restore'),
        50024: page_arrow_strip(last=False),
        50025: page_arrow_strip(last=True),
        50026: check_box('checked', 13, BLUE_FRAME, rgb('2A6EC8')),
        50027: check_box('partial', 13, BLUE_FRAME, BLUE_FRAME),
        50028: check_box('unchecked', 13, rgb('8E8F8F'), None),
        50044: close_strip_default(),
        50048: caption_strip_default('min'),
        50049: caption_strip_default('max'),
        50050: caption_strip_default('restore'),
        50051: help_strip(),
        50091: caption_strip_big_red('restore', 20),
        50092: caption_strip_big_red('min', 18),
        50093: caption_strip_big_red('max', 18),
        50094: caption_strip_big_red('close', 18),
    }
    for ids, look in (((50015, 50016, 50017, 50018), PROGRESS_SETS['green']),
                      ((50098, 50095, 50096, 50097), PROGRESS_SETS['red'])):
        head, frame, anim, fill = ids
        pictures[head] = progress_head(look)
        pictures[frame] = progress_frame(look)
        pictures[anim] = progress_animation(look)
        pictures[fill] = progress_fill(look)
    icons = {
        50003: dot_icon(rgb('5AA0EC'), rgb('286ED2')),
        50004: triangle_icon(True, rgb('7A7A7A')),
        50005: triangle_icon(True, rgb('FFFFFF')),
        50006: triangle_icon(False, rgb('7A7A7A')),
        50007: triangle_icon(False, rgb('FFFFFF')),
        50008: dot_icon(rgb('B4B4B4'), rgb('8A8A8A')),
        50013: clear_icon(),
        50014: search_icon(),
        50052: exclamation_icon(),
    }
    return pictures, icons


OPAQUE_PNG = {50019}


def main():
    names = read_names()
    pictures, icons = build()
    files = {}
    for rid, canvas in pictures.items():
        files['%d.png' % rid] = png_bytes(canvas, with_alpha=rid not in OPAQUE_PNG)
    for rid, canvas in icons.items():
        files['%d.ico' % rid] = ico_bytes(canvas)
    files['50012.gif'] = spinner_gif()
    files['50047.bmp'] = bmp24_bytes(header_check_bitmap())
    os.makedirs(IMG_DIR, exist_ok=True)
    for name, data in sorted(files.items()):
        with open(os.path.join(IMG_DIR, name), 'wb') as f:
            f.write(data)
    # Written on every run, also unchanged: the build does not see the files the script names,
    # so the script's new time stamp is what makes the resources compile again.
    script = resource_script(names, pictures, [50012], [50047], icons)
    with open(os.path.join(HERE, 'VelaSkin.rc'), 'wb') as f:
        f.write(script)


if __name__ == '__main__':
    main()
