#!/usr/bin/python3
"""Draws every picture that Dranwick.exe carries as a resource.

Usage: draw_artwork.py OUTPUT_FOLDER     draws the pictures into the folder
       draw_artwork.py --list            prints the file names, one a line

Everything is drawn here from scratch with Pillow (Debian's python3-pil) and
the DejaVu fonts (fonts-dejavu-core). Bitmaps are written as 24-bit BI_RGB
BMP files; the two icons are 4-bit ICO files that this script puts together
byte by byte, since Pillow writes no 16-colour icons.

The tree's image strip takes its order from tree_image_keys.h beside this
script, so the C++ code and the pictures cannot drift apart.
"""

import math
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# Resource number -> (file name, width, height). The .rc script names the
# same files; CMake learns them through --list.
BITMAPS = {
    104: ("minimize_normal.bmp", 24, 14),
    134: ("minimize_hover.bmp", 25, 15),
    132: ("close_spot_normal.bmp", 25, 16),
    133: ("close_spot_hover.bmp", 25, 16),
    105: ("apply_normal.bmp", 91, 29),
    108: ("apply_hover.bmp", 90, 28),
    112: ("apply_pressed.bmp", 92, 27),
    106: ("close_normal.bmp", 91, 29),
    109: ("close_hover.bmp", 90, 28),
    111: ("close_pressed.bmp", 91, 26),
    107: ("help_normal.bmp", 90, 27),
    110: ("help_hover.bmp", 89, 29),
    113: ("help_pressed.bmp", 90, 28),
    129: ("theme_normal.bmp", 92, 29),
    130: ("theme_hover.bmp", 92, 29),
    131: ("theme_pressed.bmp", 91, 31),
    114: ("ok_normal.bmp", 65, 27),
    117: ("ok_hover.bmp", 67, 27),
    116: ("ok_pressed.bmp", 65, 26),
    121: ("blue_header.bmp", 926, 71),
    122: ("blue_footer.bmp", 926, 79),
    123: ("blue_title.bmp", 860, 27),
    124: ("black_header.bmp", 926, 66),
    125: ("black_footer.bmp", 926, 79),
    126: ("grey_title.bmp", 860, 27),
    127: ("white_header.bmp", 926, 69),
    128: ("white_footer.bmp", 913, 95),
    200: ("design_help_face.bmp", 90, 30),
    201: ("design_header.bmp", 926, 69),
    202: ("design_title.bmp", 860, 27),
    203: ("about_banner.bmp", 433, 92),
    204: ("tree_images.bmp", 864, 16),
}
ICONS = {
    1: "dranwick.ico",
    2: "title_small.ico",
}

TREE_MASK = (192, 192, 192)
TREE_CELL = 16


def output_names():
    return [name for name, _, _ in BITMAPS.values()] + list(ICONS.values())


def tree_keys():
    """The key list of tree_image_keys.h, in order."""
    with open(os.path.join(HERE, "tree_image_keys.h"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"kTreeImageKeys\s*=\s*\{(.*?)\};", text, re.S)
    if not body:
        sys.exit("draw_artwork.py: no kTreeImageKeys list in tree_image_keys.h")
    return re.findall(r'"([^"]*)"', body.group(1))


# Everything below needs Pillow; --list does not.
def draw_all(out):
    from PIL import Image, ImageChops, ImageDraw, ImageFont

    def font(name, size):
        return ImageFont.truetype(os.path.join(FONT_DIR, name), size)

    def mix(a, b, t):
        return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))

    def vgradient(w, h, stops):
        """A vertical gradient through (position 0..1, colour) stops."""
        im = Image.new("RGB", (w, h))
        d = ImageDraw.Draw(im)
        for y in range(h):
            t = y / max(h - 1, 1)
            for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
                if p0 <= t <= p1:
                    colour = mix(c0, c1, (t - p0) / max(p1 - p0, 1e-9))
                    break
            else:
                colour = stops[-1][1]
            d.line([(0, y), (w - 1, y)], fill=colour)
        return im

    def hgradient(w, h, c0, c1):
        im = Image.new("RGB", (w, h))
        d = ImageDraw.Draw(im)
        for x in range(w):
            d.line([(x, 0), (x, h - 1)], fill=mix(c0, c1, x / max(w - 1, 1)))
        return im

    class Pen:
        """Draws on a square canvas in units of the final picture's pixels,
        at SCALE times the size, and shrinks it smoothly at the end."""

        def __init__(self, units=16, scale=8):
            self.s = scale
            self.units = units
            self.im = Image.new("RGBA", (units * scale, units * scale), (0, 0, 0, 0))
            self.d = ImageDraw.Draw(self.im)

        def _box(self, x0, y0, x1, y1):
            s = self.s
            return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

        def _w(self, w):
            return max(1, round(w * self.s))

        def rect(self, x0, y0, x1, y1, fill=None, outline=None, w=1.0):
            self.d.rectangle(self._box(x0, y0, x1, y1), fill=fill, outline=outline,
                             width=self._w(w) if outline else 0)

        def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, w=1.0):
            self.d.rounded_rectangle(self._box(x0, y0, x1, y1), radius=r * self.s, fill=fill,
                                     outline=outline, width=self._w(w) if outline else 0)

        def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, w=1.0):
            self.d.ellipse(self._box(x0, y0, x1, y1), fill=fill, outline=outline,
                           width=self._w(w) if outline else 0)

        def pie(self, x0, y0, x1, y1, a0, a1, fill=None, outline=None, w=1.0):
            self.d.pieslice(self._box(x0, y0, x1, y1), a0, a1, fill=fill, outline=outline,
                            width=self._w(w) if outline else 0)

        def arc(self, x0, y0, x1, y1, a0, a1, colour, w=1.0):
            self.d.arc(self._box(x0, y0, x1, y1), a0, a1, fill=colour, width=self._w(w))

        def poly(self, pts, fill=None, outline=None, w=1.0):
            self.d.polygon([(x * self.s, y * self.s) for x, y in pts], fill=fill,
                           outline=outline, width=self._w(w) if outline else 0)

        def line(self, pts, colour, w=1.0, round_ends=True):
            xy = [(x * self.s, y * self.s) for x, y in pts]
            self.d.line(xy, fill=colour, width=self._w(w), joint="curve")
            if round_ends:
                r = w * self.s / 2
                for x, y in (xy[0], xy[-1]):
                    self.d.ellipse([x - r, y - r, x + r, y + r], fill=colour)

        def text(self, x, y, s, size, colour, face="DejaVuSans-Bold.ttf", anchor="mm"):
            self.d.text((x * self.s, y * self.s), s, fill=colour,
                        font=font(face, round(size * self.s)), anchor=anchor)

        def picture(self):
            return self.im.resize((self.units, self.units), Image.LANCZOS)

    CLEAR = (0, 0, 0, 0)
    INK = (40, 40, 48)

    # ------------------------------------------------------------------
    # The motif of the program: a wrench and a screwdriver crossed.
    def draw_tools(size, bold=False, vga=False):
        """The crossed wrench and screwdriver as an RGBA picture SIZE pixels
        square. BOLD thickens the parts for the tiny sizes; VGA keeps to
        colours of the 16-colour palette so that the icons reduce cleanly."""
        s = 16                        # work pixels per picture pixel
        n = size * s                  # the unit square in work pixels
        g = 1.3 if bold else 1.0
        edge = s * max(1.0, size / 32)
        if vga:
            steel, shade, shine = (192, 192, 192), (128, 128, 128), (255, 255, 255)
            red, red_shade, red_shine = (255, 0, 0), (128, 0, 0), (255, 255, 255)
            ink = (0, 0, 0)
        else:
            steel, shade, shine = (198, 202, 212), (122, 126, 138), (246, 248, 252)
            red, red_shade, red_shine = (214, 40, 36), (128, 16, 16), (250, 140, 120)
            ink = INK

        def P(x, y):
            return (x * n, y * n)

        def blank():
            return Image.new("L", (n, n), 0)

        def disc(d, centre, r, fill=255):
            if r > 0:
                d.ellipse([centre[0] - r, centre[1] - r, centre[0] + r, centre[1] + r], fill=fill)

        def bar(d, a, b, width, fill=255, round_ends=False):
            d.line([a, b], fill=fill, width=max(1, round(width)))
            if round_ends:
                disc(d, a, width / 2, fill)
                disc(d, b, width / 2, fill)

        along = (0.7071, 0.7071)      # the screwdriver's direction
        across = (0.7071, -0.7071)    # the wrench's direction, outwards

        def wrench(grow):
            m = blank()
            d = ImageDraw.Draw(m)
            end, neck = P(0.17, 0.83), P(0.70, 0.30)
            bar(d, end, neck, 0.13 * n * g + 2 * grow)
            disc(d, P(0.76, 0.24), 0.20 * n + grow)
            disc(d, end, 0.11 * n * g + grow)
            if not bold:
                disc(d, end, 0.045 * n - grow, 0)
            # the jaw: a slot opening towards the upper right
            jw = 0.075 * n * g - grow
            jx, jy = P(0.79, 0.21)
            far = 0.5 * n
            vx, vy = along
            ux, uy = across
            d.polygon([(jx - vx * jw, jy - vy * jw), (jx + vx * jw, jy + vy * jw),
                       (jx + vx * jw + ux * far, jy + vy * jw + uy * far),
                       (jx - vx * jw + ux * far, jy - vy * jw + uy * far)], fill=0)
            disc(d, (jx, jy), jw, 0)
            return m

        def driver(grow):
            metal, grip = blank(), blank()
            d = ImageDraw.Draw(metal)
            bar(d, P(0.14, 0.14), P(0.56, 0.56), 0.065 * n * g + 2 * grow)
            # flat blade at the tip
            cx, cy = P(0.13, 0.13)
            ax, ay = along
            vx, vy = across
            back, front = 0.05 * n * g + grow, 0.034 * n * g + grow
            d.polygon([(cx + ax * 0.05 * n + vx * back, cy + ay * 0.05 * n + vy * back),
                       (cx + ax * 0.05 * n - vx * back, cy + ay * 0.05 * n - vy * back),
                       (cx - ax * (0.06 * n + grow) - vx * front, cy - ay * (0.06 * n + grow) - vy * front),
                       (cx - ax * (0.06 * n + grow) + vx * front, cy - ay * (0.06 * n + grow) + vy * front)],
                      fill=255)
            bar(d, P(0.52, 0.52), P(0.62, 0.62), 0.15 * n * g + 2 * grow)
            bar(ImageDraw.Draw(grip), P(0.62, 0.62), P(0.85, 0.85), 0.2 * n * g + 2 * grow,
                round_ends=True)
            return metal, grip

        def clipped_line(a, b, width, inside):
            m = blank()
            bar(ImageDraw.Draw(m), a, b, width, round_ends=True)
            return ImageChops.multiply(m, inside)

        im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
        body = wrench(0)
        im.paste(ink + (255,), (0, 0), wrench(edge))
        im.paste(steel + (255,), (0, 0), body)
        line_w = max(edge, 0.035 * n)
        if not bold:
            im.paste(shine + (255,), (0, 0),
                     clipped_line(P(0.13, 0.78), P(0.62, 0.29), line_w, body))
        im.paste(shade + (255,), (0, 0),
                 clipped_line(P(0.25, 0.87), P(0.75, 0.37), line_w * 0.8, body))

        metal, grip = driver(0)
        metal_o, grip_o = driver(edge)
        im.paste(ink + (255,), (0, 0), ImageChops.lighter(metal_o, grip_o))
        im.paste(steel + (255,), (0, 0), metal)
        im.paste(red + (255,), (0, 0), grip)
        im.paste(red_shade + (255,), (0, 0),
                 clipped_line(P(0.60, 0.70), P(0.79, 0.89), line_w, grip))
        if not bold or not vga:
            im.paste(red_shine + (255,), (0, 0),
                     clipped_line(P(0.66, 0.60), P(0.84, 0.78), line_w * 0.8, grip))
        return im.resize((size, size), Image.BOX)

    # ------------------------------------------------------------------
    # Small glyphs of the picture buttons (16 x 16, RGBA).
    def glyph_tick():
        p = Pen()
        pts = [(3.0, 8.6), (6.6, 12.4), (13.4, 3.6)]
        p.line(pts, (20, 90, 30), 3.6)
        p.line(pts, (52, 168, 64), 2.2)
        p.line([(3.8, 8.4), (6.6, 11.2), (12.6, 3.6)], (150, 220, 150), 0.5)
        return p.picture()

    def glyph_cross():
        p = Pen()
        for a, b in (((3.5, 3.5), (12.5, 12.5)), ((12.5, 3.5), (3.5, 12.5))):
            p.line([a, b], (110, 10, 10), 3.8)
        for a, b in (((3.5, 3.5), (12.5, 12.5)), ((12.5, 3.5), (3.5, 12.5))):
            p.line([a, b], (220, 40, 36), 2.4)
        return p.picture()

    def glyph_question():
        p = Pen()
        p.ellipse(0.5, 0.5, 15.5, 15.5, fill=(44, 100, 200), outline=(20, 50, 120), w=1)
        p.ellipse(2, 1.6, 14, 8, fill=(90, 145, 230))
        p.text(8.1, 8.4, "?", 12.5, (255, 255, 255))
        return p.picture()

    def glyph_pie():
        p = Pen()
        p.pie(0.8, 1.6, 14.2, 15, -90, 120, fill=(44, 110, 210), outline=INK, w=0.9)
        p.pie(0.8, 1.6, 14.2, 15, 120, 210, fill=(240, 160, 30), outline=INK, w=0.9)
        # the third slice stands out a little
        p.pie(1.8, 0.6, 15.2, 14, 210, 270, fill=(60, 170, 80), outline=INK, w=0.9)
        return p.picture()

    def glyph_ok():
        p = Pen()
        pts = [(2.6, 8.8), (6.4, 12.8), (13.8, 3.2)]
        p.line(pts, (20, 70, 20), 3.4)
        p.line(pts, (40, 150, 50), 2.0)
        return p.picture()

    # ------------------------------------------------------------------
    # Picture buttons.
    FACES = {
        "normal": dict(stops=[(0, (238, 246, 255)), (0.5, (208, 228, 250)), (1, (172, 204, 240))],
                       border=(84, 124, 180), light=(255, 255, 255), text=(16, 32, 64)),
        "hover": dict(stops=[(0, (255, 253, 225)), (0.5, (255, 238, 150)), (1, (246, 212, 84))],
                      border=(176, 136, 30), light=(255, 255, 240), text=(56, 36, 0)),
        "pressed": dict(stops=[(0, (236, 140, 40)), (0.5, (246, 172, 80)), (1, (252, 204, 140))],
                        border=(150, 76, 10), light=(196, 104, 20), text=(40, 16, 0)),
    }

    def button(w, h, state, glyph, caption):
        f = FACES[state]
        im = vgradient(w, h, f["stops"])
        d = ImageDraw.Draw(im)
        # bevel: light edge inside the frame, raised when up, sunk when pressed
        if state == "pressed":
            d.line([(1, 1), (w - 2, 1)], fill=f["light"])
            d.line([(1, 1), (1, h - 2)], fill=f["light"])
        else:
            d.line([(1, 1), (w - 2, 1)], fill=f["light"])
            d.line([(1, 1), (1, h - 2)], fill=f["light"])
            d.line([(2, h - 2), (w - 2, h - 2)], fill=mix(f["stops"][-1][1], f["border"], 0.45))
            d.line([(w - 2, 2), (w - 2, h - 2)], fill=mix(f["stops"][-1][1], f["border"], 0.45))
        d.rectangle([0, 0, w - 1, h - 1], outline=f["border"])
        # soften the corners
        for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
            im.putpixel((x, y), mix(f["border"], f["stops"][0][1], 0.6))
        shift = 1 if state == "pressed" else 0
        g = glyph()
        cap_font = font("DejaVuSans-Bold.ttf", 12)
        tw = d.textlength(caption, font=cap_font)
        gap = 6
        total = g.width + gap + tw
        x0 = round((w - total) / 2) + shift
        gy = (h - g.height) // 2 + shift
        im.paste(g, (x0, gy), g)
        d.text((x0 + g.width + gap, h / 2 + shift), caption, font=cap_font,
               fill=f["text"], anchor="lm")
        if state == "pressed":
            # dotted focus frame, one pixel on, one off
            for x in range(3, w - 3, 2):
                im.putpixel((x, 3), f["text"])
                im.putpixel((x, h - 4), f["text"])
            for y in range(3, h - 3, 2):
                im.putpixel((3, y), f["text"])
                im.putpixel((w - 4, y), f["text"])
        return im

    # ------------------------------------------------------------------
    # Title-strip spots.
    def spot_face(w, h, top, bottom, border):
        im = vgradient(w, h, [(0, top), (1, bottom)])
        d = ImageDraw.Draw(im)
        d.rounded_rectangle([0, 0, w - 1, h - 1], radius=3, outline=border)
        return im, d

    def minimize_spot(w, h, hover):
        if hover:
            im, d = spot_face(w, h, (236, 244, 255), (196, 218, 248), (70, 110, 180))
            bar, edge = (40, 100, 220), (16, 50, 130)
        else:
            im, d = spot_face(w, h, (246, 246, 246), (214, 214, 218), (120, 120, 128))
            bar, edge = (128, 128, 136), (84, 84, 92)
        bx0, bx1 = w // 2 - 5, w // 2 + 4
        by = h - 5
        d.rectangle([bx0, by - 1, bx1, by + 1], fill=bar, outline=edge)
        return im

    def close_spot(w, h, hover):
        if hover:
            im, d = spot_face(w, h, (255, 236, 232), (250, 196, 188), (200, 40, 30))
            colour = (240, 24, 16)
        else:
            im, d = spot_face(w, h, (246, 246, 246), (214, 214, 218), (120, 120, 128))
            colour = (140, 16, 16)
        p = Pen(units=max(w, h), scale=8)
        cx, cy = w / 2, h / 2
        r = 3.6
        for a, b in (((cx - r, cy - r), (cx + r, cy + r)), ((cx + r, cy - r), (cx - r, cy + r))):
            p.line([a, b], colour, 1.9)
        g = p.picture().crop((0, 0, w, h))
        im.paste(g, (0, 0), g)
        return im

    # ------------------------------------------------------------------
    # Theme bands.
    def waves(im, colour, alpha, x_from, count=3, amp=0.18, seed=0.0):
        """Soft sweeping ribbons over the right part of a band; each one
        grows out of nothing at X_FROM so that no edge shows."""
        w, h = im.size
        layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        for i in range(count):
            top, bottom = [], []
            for x in range(x_from, w + 4, 4):
                t = (x - x_from) / max(w - x_from, 1)
                grow = min(1.0, t * 3.5)
                grow = grow * grow * (3 - 2 * grow)
                y = h * (0.25 + 0.22 * i) + h * amp * math.sin(t * math.pi * 1.6 + i * 0.9 + seed)
                top.append((x, y))
                bottom.append((x, y + (h * 0.09 + 2) * grow))
            fade = int(alpha * (1 - i / (count + 1)))
            d.polygon(top + bottom[::-1], fill=colour + (fade,))
        base = im.convert("RGBA")
        base.alpha_composite(layer)
        return base.convert("RGB")

    def header(w, h, top, bottom, line, wave, wave_alpha, seed):
        im = vgradient(w, h, [(0, top), (1, bottom)])
        im = waves(im, wave, wave_alpha, w // 3, seed=seed)
        d = ImageDraw.Draw(im)
        d.line([(0, h - 2), (w - 1, h - 2)], fill=mix(line, bottom, 0.5))
        d.line([(0, h - 1), (w - 1, h - 1)], fill=line)
        return im

    def footer(w, h, top, bottom, line, wave, wave_alpha, seed):
        im = vgradient(w, h, [(0, top), (1, bottom)])
        im = waves(im, wave, wave_alpha, w // 2, count=2, amp=0.14, seed=seed)
        d = ImageDraw.Draw(im)
        d.line([(0, 0), (w - 1, 0)], fill=line)
        d.line([(0, 1), (w - 1, 1)], fill=mix(line, top, 0.5))
        return im

    def title_strip(w, h, top, mid, bottom, shine):
        im = vgradient(w, h, [(0, top), (0.45, mid), (1, bottom)])
        d = ImageDraw.Draw(im)
        d.line([(0, 0), (w - 1, 0)], fill=shine)
        # a faint sheen towards the right end
        sheen = hgradient(w // 3, h, (0, 0, 0), (28, 28, 28))
        right = im.crop((w - w // 3, 0, w, h))
        im.paste(ImageChops.add(right, sheen), (w - w // 3, 0))
        return im

    # ------------------------------------------------------------------
    # The about box banner.
    def about_banner(w, h):
        im = vgradient(w, h, [(0, (26, 52, 110)), (0.6, (46, 96, 176)), (1, (90, 140, 210))])
        im = waves(im, (255, 255, 255), 34, w // 4, count=3, amp=0.2, seed=1.3)
        base = im.convert("RGBA")
        tools = draw_tools(70)
        glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse([6, 4, 94, 88], fill=(255, 255, 255, 40))
        base.alpha_composite(glow)
        base.alpha_composite(tools, (15, 11))
        d = ImageDraw.Draw(base)
        title = font("DejaVuSans-Bold.ttf", 40)
        d.text((112, 44), "Marquent", font=title, fill=(10, 20, 50, 160), anchor="ls")
        d.text((110, 42), "Marquent", font=title, fill=(255, 255, 255), anchor="ls")
        d.line([(112, 52), (408, 52)], fill=(255, 210, 90), width=2)
        maker = font("DejaVuSans.ttf", 16)
        d.text((113, 76), "Pelmith Software", font=maker, fill=(230, 238, 255), anchor="ls")
        return base.convert("RGB")

    # ------------------------------------------------------------------
    # The tree's pictures, 16 x 16, one function per key.
    BLUE, NAVY = (52, 108, 210), (20, 48, 120)
    GOLD, GOLD_DARK = (236, 186, 48), (132, 92, 10)
    GREEN, GREEN_DARK = (56, 160, 72), (20, 84, 30)
    RED, RED_DARK = (212, 48, 40), (112, 20, 16)
    GREY, GREY_DARK = (176, 180, 190), (84, 86, 96)
    WHITE = (255, 255, 255)
    PAPER = (252, 252, 246)
    YELLOW, YELLOW_DARK = (246, 206, 80), (150, 110, 20)

    def page(p, x0, y0, x1, y1, fold=3, fill=PAPER, lines=None):
        p.poly([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)],
               fill=fill, outline=GREY_DARK, w=1)
        p.poly([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)],
               fill=(214, 214, 214), outline=GREY_DARK, w=0.8)
        for y, colour in (lines or []):
            p.rect(x0 + 2, y, x1 - 2, y + 1, fill=colour)

    def monitor(p, x0, y0, x1, y1, screen=(60, 120, 210), frame=(70, 74, 86), stand=True):
        p.rrect(x0, y0, x1, y1, 0.8, fill=frame, outline=INK, w=0.8)
        p.rect(x0 + 1.2, y0 + 1.2, x1 - 1.2, y1 - 1.2, fill=screen)
        if stand:
            cx = (x0 + x1) / 2
            p.rect(cx - 1.5, y1, cx + 1.5, y1 + 1.5, fill=frame)
            p.rect(cx - 3.5, y1 + 1.5, cx + 3.5, y1 + 2.6, fill=frame)

    def globe(p, x0, y0, x1, y1):
        p.ellipse(x0, y0, x1, y1, fill=(70, 146, 226), outline=NAVY, w=1)
        w, h = x1 - x0, y1 - y0

        def P(u, v):
            return (x0 + u * w, y0 + v * h)
        p.poly([P(.22, .22), P(.45, .14), P(.55, .3), P(.42, .46), P(.28, .5), P(.16, .38)],
               fill=(80, 176, 80))
        p.poly([P(.55, .55), P(.78, .5), P(.84, .66), P(.66, .86), P(.55, .74)],
               fill=(80, 176, 80))
        p.ellipse(x0 + w * .3, y0 + 0.4, x1 - w * .3, y1 - 0.4, outline=(200, 230, 255), w=0.6)
        p.line([P(.06, .5), P(.94, .5)], (200, 230, 255), 0.6)
        p.ellipse(x0, y0, x1, y1, outline=NAVY, w=1)

    def gear(p, cx, cy, r_out, r_in, teeth, fill, hole):
        pts = []
        for i in range(teeth):
            a = 2 * math.pi * i / teeth
            step = 2 * math.pi / teeth
            for da, r in ((-0.30, r_in), (-0.16, r_out), (0.16, r_out), (0.30, r_in)):
                pts.append((cx + r * math.cos(a + da * step * 2), cy + r * math.sin(a + da * step * 2)))
        p.poly(pts, fill=fill, outline=INK, w=0.8)
        p.ellipse(cx - hole, cy - hole, cx + hole, cy + hole, fill=CLEAR, outline=INK, w=0.8)

    def cube(p, cx, y, s, top, left, right):
        q = s / 4
        p.poly([(cx, y), (cx + s / 2, y + q), (cx, y + 2 * q), (cx - s / 2, y + q)],
               fill=top, outline=INK, w=0.7)
        p.poly([(cx - s / 2, y + q), (cx, y + 2 * q), (cx, y + s), (cx - s / 2, y + 3 * q)],
               fill=left, outline=INK, w=0.7)
        p.poly([(cx + s / 2, y + q), (cx, y + 2 * q), (cx, y + s), (cx + s / 2, y + 3 * q)],
               fill=right, outline=INK, w=0.7)

    def star4(p, cx, cy, r, fill, outline=None):
        k = r * 0.3
        p.poly([(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r),
                (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)], fill=fill, outline=outline,
               w=0.6)

    def arrow_head(p, tip, direction, size, colour):
        dx, dy = direction
        n = math.hypot(dx, dy)
        dx, dy = dx / n, dy / n
        bx, by = tip[0] - dx * size, tip[1] - dy * size
        p.poly([tip, (bx - dy * size * 0.8, by + dx * size * 0.8),
                (bx + dy * size * 0.8, by - dx * size * 0.8)], fill=colour)

    def t_micro_office(p):
        p.rrect(0.5, 0.5, 15.5, 15.5, 2.4, fill=(234, 100, 30), outline=(130, 46, 8), w=1)
        p.rrect(1.6, 1.4, 14.4, 7.5, 2, fill=(246, 146, 80))
        p.ellipse(3.2, 3.2, 12.8, 12.8, fill=WHITE)
        p.ellipse(5.8, 5.8, 10.2, 10.2, fill=(234, 100, 30))

    def t_trouble_shoot(p):
        p.ellipse(0.5, 0.5, 15.5, 15.5, fill=RED, outline=RED_DARK, w=1)
        for a in (0, 90, 180, 270):
            p.pie(0.5, 0.5, 15.5, 15.5, a - 22, a + 22, fill=WHITE)
        p.ellipse(0.5, 0.5, 15.5, 15.5, outline=RED_DARK, w=1)
        p.ellipse(4.6, 4.6, 11.4, 11.4, fill=CLEAR, outline=RED_DARK, w=1)

    def t_hardware(p):
        p.rect(0, 1, 2.2, 15, fill=GREY, outline=GREY_DARK, w=0.7)
        p.rect(2, 3, 15.5, 12, fill=(40, 140, 70), outline=GREEN_DARK, w=1)
        for x in range(4, 15, 2):
            p.rect(x, 12, x + 1.2, 14.2, fill=GOLD)
        p.rect(4, 5, 8.5, 9.5, fill=(30, 30, 36))
        p.rect(10, 5, 14, 7.5, fill=(30, 30, 36))
        p.rect(10, 8.5, 14, 10, fill=(210, 210, 210))

    def t_authentication(p):
        p.rect(7, 6.5, 15.5, 9, fill=GOLD, outline=GOLD_DARK, w=0.8)
        p.rect(11, 8.5, 12.8, 11.5, fill=GOLD, outline=GOLD_DARK, w=0.8)
        p.rect(13.6, 8.5, 15.5, 10.6, fill=GOLD, outline=GOLD_DARK, w=0.8)
        p.ellipse(0.5, 3.5, 8.5, 11.5, fill=GOLD, outline=GOLD_DARK, w=1)
        p.ellipse(2.5, 6.2, 4.8, 8.6, fill=CLEAR, outline=GOLD_DARK, w=0.8)
        p.rect(7, 6.9, 8.6, 8.6, fill=GOLD)

    def t_iexplorer(p):
        globe(p, 0.5, 0.5, 15.5, 15.5)

    def t_mouse_keyboard(p):
        p.line([(8, 2.2), (8, 1), (10, 0.6), (13, 0.8)], INK, 0.9, round_ends=False)
        p.rrect(3.5, 2, 12.5, 15.5, 4.2, fill=(236, 236, 240), outline=INK, w=1)
        p.line([(3.8, 7.5), (12.2, 7.5)], INK, 0.8, round_ends=False)
        p.line([(8, 2.2), (8, 7.5)], INK, 0.8, round_ends=False)
        p.rrect(7.2, 3.4, 8.8, 6.2, 0.8, fill=(90, 96, 110))
        p.rect(4.5, 9, 5.5, 14, fill=(255, 255, 255))

    def t_network_conn(p):
        pts = [(8, 3), (3, 12.5), (13, 12.5)]
        for a, b in ((0, 1), (1, 2), (2, 0)):
            p.line([pts[a], pts[b]], (70, 76, 90), 1.2)
        for (x, y), c in zip(pts, (BLUE, GREEN, (232, 140, 30))):
            p.ellipse(x - 2.8, y - 2.8, x + 2.8, y + 2.8, fill=c, outline=INK, w=0.9)

    def t_win_installer(p):
        p.poly([(1, 8), (4, 6), (15, 6), (12, 8)], fill=(226, 184, 120), outline=(110, 70, 20), w=0.8)
        p.poly([(12, 8), (15, 6), (15, 13), (12, 15.5)], fill=(170, 120, 60), outline=(110, 70, 20), w=0.8)
        p.rect(1, 8, 12, 15.5, fill=(206, 156, 84), outline=(110, 70, 20), w=0.9)
        p.rect(5.5, 8, 7.5, 15.5, fill=(236, 216, 170))
        p.rect(5.8, 0, 8.6, 3.6, fill=GREEN, outline=GREEN_DARK, w=0.7)
        p.poly([(3.6, 3.2), (10.8, 3.2), (7.2, 7.2)], fill=GREEN, outline=GREEN_DARK, w=0.7)
        p.rect(6.5, 2.8, 7.9, 4.2, fill=GREEN)

    def t_desk_explorer(p):
        monitor(p, 0.5, 0.5, 15.5, 11.5)
        p.poly([(3.5, 4), (6, 4), (6.8, 4.8), (11.5, 4.8), (11.5, 9.5), (3.5, 9.5)],
               fill=YELLOW, outline=YELLOW_DARK, w=0.7)
        p.rect(3.5, 5.8, 11.5, 9.5, fill=(252, 226, 120), outline=YELLOW_DARK, w=0.7)

    def t_system(p):
        beige, beige_dark = (226, 220, 200), (120, 112, 90)
        p.rect(10, 1, 15.5, 15.5, fill=beige, outline=beige_dark, w=0.9)
        p.rect(11.2, 3, 14.3, 4, fill=beige_dark)
        p.rect(11.2, 5.5, 14.3, 6.5, fill=beige_dark)
        p.ellipse(12, 12, 13.6, 13.6, fill=GREEN)
        monitor(p, 0.5, 2, 10.5, 10.5, frame=beige, screen=(40, 96, 184))
        p.rect(0.5, 2, 10.5, 10.5, outline=beige_dark, w=0.8)

    def t_task_schedule(p):
        p.rect(1, 2, 15, 15.5, fill=WHITE, outline=GREY_DARK, w=1)
        p.rect(1, 2, 15, 6, fill=RED, outline=RED_DARK, w=1)
        for x in (4, 11):
            p.rrect(x - 0.8, 0.2, x + 0.8, 3.8, 0.6, fill=GREY_DARK)
        for row, y in enumerate((7.5, 10, 12.5)):
            for col, x in enumerate((3, 5.6, 8.2, 10.8)):
                c = RED if (row, col) == (1, 2) else (150, 156, 170)
                p.rect(x, y, x + 1.8, y + 1.6, fill=c)

    def t_printer(p):
        p.rect(4, 0.5, 12, 7, fill=WHITE, outline=GREY_DARK, w=0.8)
        p.rrect(0.5, 5.5, 15.5, 12.5, 1.6, fill=(176, 178, 190), outline=INK, w=1)
        p.rect(1.5, 6.5, 14.5, 7.5, fill=(210, 212, 222))
        p.ellipse(12, 8.5, 13.8, 10.3, fill=GREEN)
        p.rect(3.5, 10.5, 12.5, 15.5, fill=WHITE, outline=GREY_DARK, w=0.8)
        for y in (12, 13.7):
            p.rect(5, y, 11, y + 0.8, fill=BLUE)

    def t_document(p):
        page(p, 2.5, 0.5, 13.5, 15.5, lines=[(5, BLUE), (7.5, BLUE), (10, BLUE), (12.5, BLUE)])

    def t_wince(p):
        p.rrect(3.5, 0.5, 12.5, 15.5, 1.8, fill=(72, 76, 88), outline=INK, w=0.9)
        p.rect(5, 2, 11, 10, fill=(170, 214, 170), outline=(40, 60, 40), w=0.6)
        p.rect(6, 3.5, 10, 4.3, fill=(60, 100, 60))
        p.rect(6, 5.5, 9, 6.3, fill=(60, 100, 60))
        for x in (6, 8, 10):
            p.ellipse(x - 0.8, 11.7, x + 0.8, 13.3, fill=GREY)

    def t_ie_restriction(p):
        globe(p, 0.5, 0.5, 12.5, 12.5)
        p.ellipse(6.5, 6.5, 15.8, 15.8, fill=(220, 30, 30), outline=RED_DARK, w=0.9)
        p.rect(8.3, 10.3, 14, 12, fill=WHITE)

    def t_info(p):
        p.ellipse(0.5, 0.5, 15.5, 15.5, fill=(40, 100, 210), outline=NAVY, w=1)
        p.ellipse(2, 1.5, 14, 8, fill=(84, 140, 230))
        p.ellipse(6.8, 2.8, 9.4, 5.4, fill=WHITE)
        p.rect(6.9, 6.6, 9.3, 12.6, fill=WHITE)
        p.rect(5.8, 6.6, 9.3, 7.6, fill=WHITE)
        p.rect(5.8, 11.8, 10.4, 12.9, fill=WHITE)

    def t_fonts(p):
        p.text(5.6, 9.6, "A", 14.5, (24, 40, 120), face="DejaVuSerif-Bold.ttf")
        p.text(12.6, 11.2, "a", 10.5, RED_DARK, face="DejaVuSerif-Bold.ttf")

    def t_maintenance(p):
        """A wrench on its own."""
        steel = (190, 196, 208)
        a, b = (2.5, 13.5), (10, 6)
        p.line([a, b], INK, 3.6)
        p.ellipse(7.4, 0.6, 15.4, 8.6, fill=INK)
        p.line([a, b], steel, 2.2)
        p.ellipse(8.2, 1.4, 14.6, 7.8, fill=steel)
        # the jaw: a slot towards the upper right with a dark rim
        d = 0.7071
        jx, jy = 11.6, 4.4
        jw, rim, far = 1.35, 0.8, 6
        p.poly([(jx - d * (jw + rim), jy - d * (jw + rim)), (jx + d * (jw + rim), jy + d * (jw + rim)),
                (jx + d * (jw + rim) + d * far, jy + d * (jw + rim) - d * far),
                (jx - d * (jw + rim) + d * far, jy - d * (jw + rim) - d * far)], fill=INK)
        p.poly([(jx - d * jw, jy - d * jw), (jx + d * jw, jy + d * jw),
                (jx + d * jw + d * far, jy + d * jw - d * far),
                (jx - d * jw + d * far, jy - d * jw - d * far)], fill=CLEAR)
        p.ellipse(jx - jw, jy - jw, jx + jw, jy + jw, fill=CLEAR)
        # keep only what lies within the wrench's outline
        keep = Image.new("L", p.im.size, 0)
        kd = ImageDraw.Draw(keep)
        s = p.s
        kd.ellipse([7.4 * s, 0.6 * s, 15.4 * s, 8.6 * s], fill=255)
        kd.line([(a[0] * s, a[1] * s), (b[0] * s, b[1] * s)], fill=255, width=round(3.6 * s))
        kd.ellipse([(a[0] - 1.8) * s, (a[1] - 1.8) * s, (a[0] + 1.8) * s, (a[1] + 1.8) * s], fill=255)
        p.im.putalpha(ImageChops.multiply(p.im.getchannel("A"), keep))
        p.line([(3.4, 12), (9, 6.4)], (240, 242, 250), 0.6)

    def t_disk_drives(p):
        p.poly([(3, 4), (15.5, 4), (13, 8), (0.5, 8)], fill=(214, 216, 226), outline=INK, w=0.8)
        p.poly([(13, 8), (15.5, 4), (15.5, 10), (13, 14)], fill=(120, 124, 138), outline=INK, w=0.8)
        p.rect(0.5, 8, 13, 14, fill=(170, 174, 188), outline=INK, w=0.8)
        p.rect(1.8, 10.3, 8, 11.2, fill=(110, 114, 128))
        p.rect(9.6, 10, 11.8, 11.6, fill=(60, 220, 60))

    def t_caching_memory(p):
        p.rect(0.5, 4, 15.5, 12.5, fill=(30, 126, 70), outline=GREEN_DARK, w=0.9)
        for x in (1.5, 5.2, 8.9, 12.6):
            p.rect(x, 5.2, x + 2.4, 9.6, fill=(28, 28, 34))
        for x in range(1, 15):
            p.rect(x + 0.2, 10.8, x + 0.8, 12.5, fill=GOLD)
        p.rect(7.4, 11, 8.6, 12.6, fill=CLEAR)

    def t_folder(p):
        p.poly([(1, 3), (6, 3), (7.5, 4.5), (15, 4.5), (15, 14), (1, 14)],
               fill=(236, 190, 60), outline=YELLOW_DARK, w=0.9)
        p.rect(1, 6.5, 15, 14, fill=(252, 218, 110), outline=YELLOW_DARK, w=0.9)
        p.rect(2, 7.5, 14, 8.3, fill=(255, 238, 170))

    def t_processor(p):
        for i in range(4):
            c = 4.6 + i * 2.3
            for box in ((c - 0.6, 0.6, c + 0.6, 3.2), (c - 0.6, 12.8, c + 0.6, 15.4),
                        (0.6, c - 0.6, 3.2, c + 0.6), (12.8, c - 0.6, 15.4, c + 0.6)):
                p.rect(*box, fill=GOLD, outline=GOLD_DARK, w=0.4)
        p.rect(3, 3, 13, 13, fill=(64, 66, 78), outline=INK, w=0.9)
        p.rect(5.5, 5.5, 10.5, 10.5, fill=(208, 176, 90), outline=(120, 96, 40), w=0.7)

    def t_modem(p):
        for box, a0, a1 in (((4.5, 3, 11.5, 10), 210, 330), ((1.5, 0, 14.5, 13), 220, 320)):
            p.arc(*box, a0, a1, BLUE, 1.1)
        p.rrect(0.5, 8.5, 15.5, 14.5, 1.6, fill=(92, 96, 118), outline=INK, w=0.9)
        p.rect(1.5, 9.5, 14.5, 10.5, fill=(130, 134, 156))
        for x, c in ((3, (60, 230, 60)), (5.2, (60, 230, 60)), (7.4, (250, 180, 40))):
            p.ellipse(x - 0.8, 11.5, x + 0.8, 13.1, fill=c)

    def t_clients(p):
        p.ellipse(7.5, 0.8, 13.5, 6.8, fill=(100, 150, 220), outline=NAVY, w=0.8)
        p.ellipse(5.5, 7.5, 15.5, 20, fill=(70, 120, 200), outline=NAVY, w=0.8)
        p.ellipse(1.5, 3.2, 7.5, 9.2, fill=(110, 190, 110), outline=GREEN_DARK, w=0.8)
        p.ellipse(-0.5, 10, 9.5, 22, fill=(60, 160, 80), outline=GREEN_DARK, w=0.8)

    def t_security(p):
        shield = [(8, 0.5), (14.5, 2.5), (14.5, 7), (12.2, 12), (8, 15.5), (3.8, 12), (1.5, 7),
                  (1.5, 2.5)]
        p.poly(shield, fill=(40, 90, 190), outline=NAVY, w=1)
        p.poly([(8, 0.5), (14.5, 2.5), (14.5, 7), (12.2, 12), (8, 15.5)], fill=(70, 122, 216))
        p.poly(shield, outline=NAVY, w=1)
        p.line([(4.6, 7.6), (7.2, 10.2), (11.6, 4.6)], WHITE, 1.7)

    def t_remote_access(p):
        for box, a0, a1 in (((3, 1, 13, 11), 140, 220), ((3, 1, 13, 11), -40, 40),
                            ((0, -2, 16, 14), 145, 215), ((0, -2, 16, 14), -35, 35)):
            p.arc(*box, a0, a1, BLUE, 1.1)
        p.poly([(8, 6), (11.5, 15.5), (4.5, 15.5)], fill=(150, 154, 170), outline=INK, w=0.8)
        p.line([(8, 6), (8, 15)], INK, 0.9)
        p.ellipse(6.3, 4.3, 9.7, 7.7, fill=RED, outline=RED_DARK, w=0.7)

    def t_password(p):
        p.rrect(0.5, 3.5, 15.5, 12.5, 1.2, fill=WHITE, outline=(80, 86, 110), w=1)
        for x in (3.6, 7, 10.4):
            star = [(x + 1.6 * math.cos(math.radians(a)), 8 + 1.6 * math.sin(math.radians(a)))
                    for a in range(-90, 270, 60)]
            for a, b in zip(star[:3], star[3:]):
                p.line([a, b], INK, 0.85)
        p.rect(13, 5.2, 13.8, 10.8, fill=INK)

    def t_messenger(p):
        p.poly([(4, 9), (2.5, 15), (8.5, 10)], fill=(255, 224, 110), outline=YELLOW_DARK, w=0.9)
        p.rrect(0.5, 1, 15.5, 11, 3.6, fill=(255, 224, 110), outline=YELLOW_DARK, w=0.9)
        p.poly([(4.6, 9.5), (3.7, 13.2), (7.4, 10)], fill=(255, 224, 110))
        for x in (4.8, 8, 11.2):
            p.ellipse(x - 1, 5, x + 1, 7, fill=(110, 80, 10))

    def t_accessories(p):
        p.rrect(2, 0.5, 14, 15.5, 1.6, fill=(104, 108, 128), outline=INK, w=0.9)
        p.rect(3.5, 2, 12.5, 5.5, fill=(194, 226, 190), outline=(50, 70, 50), w=0.6)
        for r, y in enumerate((7, 9.8, 12.6)):
            for c, x in enumerate((3.6, 6.8, 10)):
                colour = (240, 150, 40) if (r, c) == (2, 2) else (232, 232, 236)
                p.rect(x, y, x + 2.4, y + 1.9, fill=colour)

    def t_server(p):
        p.rect(3, 0.5, 13, 15.5, fill=(66, 72, 90), outline=INK, w=0.9)
        for y in (2, 6, 10):
            p.rect(4.3, y, 11.7, y + 3, fill=(156, 162, 180), outline=(40, 44, 56), w=0.6)
            p.ellipse(9.2, y + 0.8, 10.6, y + 2.2, fill=(60, 230, 60))
            p.rect(5.2, y + 1.1, 8.2, y + 1.9, fill=(90, 96, 112))
        p.rect(4.3, 13.6, 11.7, 14.4, fill=(100, 106, 124))

    def t_privacy(p):
        p.arc(4, 0.8, 12, 10, 180, 360, (110, 112, 124), 2.1)
        p.rect(4.1, 5, 6.1, 7.5, fill=(110, 112, 124))
        p.rect(9.9, 5, 11.9, 7.5, fill=(110, 112, 124))
        p.rrect(1.8, 7, 14.2, 15.5, 1.6, fill=GOLD, outline=GOLD_DARK, w=1)
        p.ellipse(6.9, 9, 9.1, 11.2, fill=(60, 40, 10))
        p.rect(7.5, 10.5, 8.5, 13.5, fill=(60, 40, 10))

    def t_effect_menu(p):
        p.rect(0.5, 3, 11.5, 15.5, fill=WHITE, outline=GREY_DARK, w=0.9)
        for y in (5, 11, 13.3):
            p.rect(2.3, y, 9.7, y + 0.9, fill=(130, 136, 150))
        p.rect(1.4, 7.2, 10.6, 9.6, fill=(60, 110, 210))
        p.rect(2.3, 8, 8, 8.8, fill=WHITE)
        star4(p, 12.2, 3.8, 3.8, (255, 200, 30), outline=(170, 110, 0))

    def t_script(p):
        parchment, edge = (246, 232, 192), (140, 108, 56)
        p.rect(3, 2.5, 13, 13.5, fill=parchment, outline=edge, w=0.9)
        for y, x1 in ((5, 11), (7, 10), (9, 11.5), (11, 9)):
            p.rect(4.5, y, x1, y + 0.9, fill=(120, 86, 40))
        p.rrect(1.5, 0.8, 14.5, 3.6, 1.4, fill=(226, 198, 146), outline=edge, w=0.9)
        p.rrect(1.5, 12.4, 14.5, 15.2, 1.4, fill=(226, 198, 146), outline=edge, w=0.9)

    def t_logging(p):
        p.rect(3, 0.5, 14.5, 15.5, fill=(70, 116, 196), outline=NAVY, w=0.9)
        p.rect(3, 0.5, 5, 15.5, fill=(50, 90, 166))
        p.rect(7, 3.5, 12.5, 7.5, fill=WHITE, outline=NAVY, w=0.6)
        p.rect(8, 5, 11.5, 5.8, fill=(90, 96, 112))
        for y in (2.5, 6, 9.5, 13):
            p.rrect(1, y - 0.7, 5, y + 0.7, 0.6, fill=(190, 192, 200), outline=INK, w=0.5)

    def t_crash(p):
        p.line([(10.5, 4.2), (12, 2.6), (13.2, 2.2)], (130, 84, 30), 1)
        p.rect(8.2, 3.2, 11.6, 6.4, fill=(80, 80, 92), outline=INK, w=0.7)
        p.ellipse(0.5, 4, 12.5, 16, fill=(40, 40, 50), outline=INK, w=0.9)
        p.ellipse(3, 6.5, 6, 9.5, fill=(130, 130, 150))
        star4(p, 14, 2, 2.2, (255, 140, 0))
        star4(p, 14, 2, 1.1, (255, 240, 80))

    def t_services(p):
        gear(p, 6.2, 9.6, 6, 4.4, 8, (160, 166, 182), 1.7)
        gear(p, 12.4, 4, 3.6, 2.5, 6, (232, 170, 50), 1)

    def t_registry(p):
        top, left, right = (150, 190, 250), (60, 110, 210), (34, 74, 160)
        cube(p, 8, 0.5, 7.5, top, left, right)
        cube(p, 4, 8, 7.5, (140, 220, 150), (60, 160, 80), (30, 110, 50))
        cube(p, 12, 8, 7.5, (250, 200, 130), (230, 140, 40), (170, 94, 20))

    def t_command(p):
        p.rect(0.5, 1, 15.5, 15, fill=(16, 16, 20), outline=(110, 114, 130), w=0.9)
        p.rect(0.5, 1, 15.5, 4, fill=(60, 90, 170), outline=(110, 114, 130), w=0.9)
        p.line([(3, 6.4), (6, 8.6), (3, 10.8)], (230, 230, 230), 1.1)
        p.rect(7.5, 10.2, 11.5, 11.4, fill=(230, 230, 230))

    def t_watson(p):
        for y, dy in ((7, -1.5), (10, 0), (13, 1.5)):
            p.line([(3, y), (0.8, y + dy)], INK, 0.8)
            p.line([(13, y), (15.2, y + dy)], INK, 0.8)
        p.line([(6.6, 2), (5, 0.5)], INK, 0.7)
        p.line([(9.4, 2), (11, 0.5)], INK, 0.7)
        p.ellipse(2.5, 4, 13.5, 15.5, fill=(220, 40, 32), outline=INK, w=0.9)
        p.ellipse(5, 0.8, 11, 6, fill=(30, 30, 36))
        p.line([(8, 5.5), (8, 15.3)], INK, 0.8, round_ends=False)
        for x, y in ((5, 8), (10.9, 8), (5.3, 11.8), (10.7, 11.8)):
            p.ellipse(x - 1, y - 1, x + 1, y + 1, fill=(30, 30, 36))

    def t_software(p):
        p.ellipse(0.5, 0.5, 15.5, 15.5, fill=(214, 218, 230), outline=(100, 104, 124), w=0.9)
        p.pie(1, 1, 15, 15, 200, 250, fill=(180, 226, 248))
        p.pie(1, 1, 15, 15, 20, 70, fill=(246, 200, 236))
        p.pie(1, 1, 15, 15, 290, 320, fill=(250, 246, 190))
        p.ellipse(4.8, 4.8, 11.2, 11.2, fill=(238, 238, 244), outline=(130, 134, 150), w=0.7)
        p.ellipse(6.7, 6.7, 9.3, 9.3, fill=CLEAR, outline=(100, 104, 124), w=0.7)

    def t_pcanywhere(p):
        monitor(p, 0.5, 0.5, 8, 6, stand=False)
        monitor(p, 8, 9.5, 15.5, 15, stand=False)
        p.line([(3.5, 7.5), (3.5, 12), (5.5, 12)], GREEN, 1.2, round_ends=False)
        arrow_head(p, (7.6, 12), (1, 0), 2.4, GREEN)
        p.line([(12.5, 8.2), (12.5, 3.5), (10.4, 3.5)], (230, 130, 30), 1.2, round_ends=False)
        arrow_head(p, (8.4, 3.5), (-1, 0), 2.4, (230, 130, 30))

    def t_media_player(p):
        p.ellipse(0.5, 0.5, 15.5, 15.5, fill=(242, 140, 30), outline=(150, 70, 10), w=1)
        p.ellipse(2, 1.5, 14, 8, fill=(250, 180, 90))
        p.poly([(6, 4), (12.2, 8), (6, 12)], fill=WHITE, outline=(150, 70, 10), w=0.6)

    def t_appearance(p):
        p.ellipse(0.5, 1.5, 15.5, 14.5, fill=(232, 204, 156), outline=(140, 100, 50), w=0.9)
        p.ellipse(9, 8.6, 12.4, 12, fill=CLEAR, outline=(140, 100, 50), w=0.8)
        for (x, y), c in (((4, 5.2), (220, 40, 40)), ((7.8, 4.2), (40, 90, 220)),
                          ((11.6, 5.2), (50, 170, 60)), ((4.2, 9.6), (250, 200, 30))):
            p.ellipse(x - 1.5, y - 1.5, x + 1.5, y + 1.5, fill=c)

    def t_start_menu(p):
        p.rect(1, 0.5, 14, 13, fill=WHITE, outline=GREY_DARK, w=0.8)
        p.rect(1, 0.5, 4, 13, fill=(40, 80, 170))
        for y in (2.5, 5, 7.5, 10):
            p.rect(5.2, y, 12.5, y + 1, fill=(140, 146, 160))
        p.rrect(0.2, 11.5, 9.5, 15.8, 2, fill=(60, 170, 70), outline=GREEN_DARK, w=0.8)
        p.rect(2.2, 13.2, 7.5, 14.2, fill=WHITE)

    def t_outlook(p):
        p.rect(0.5, 3, 15.5, 13.5, fill=(236, 242, 255), outline=(60, 70, 120), w=0.9)
        p.line([(1, 13), (6.2, 8.2)], (100, 110, 160), 0.7)
        p.line([(15, 13), (9.8, 8.2)], (100, 110, 160), 0.7)
        p.poly([(0.8, 3.4), (15.2, 3.4), (8, 9.4)], fill=(210, 222, 250))
        p.line([(1, 3.5), (8, 9.2), (15, 3.5)], (60, 70, 120), 0.9)

    def t_start_shutdown(p):
        p.ellipse(0.5, 0.5, 15.5, 15.5, fill=(206, 40, 36), outline=RED_DARK, w=1)
        p.ellipse(2, 1.5, 14, 8, fill=(230, 90, 80))
        p.arc(3.6, 3.8, 12.4, 12.6, -55, 235, WHITE, 1.7)
        p.line([(8, 2.6), (8, 7.8)], WHITE, 1.7)

    def t_file_system(p):
        lines = (90, 96, 112)
        p.line([(3, 4.5), (3, 13), (7, 13)], lines, 0.9, round_ends=False)
        p.line([(3, 8.5), (7, 8.5)], lines, 0.9, round_ends=False)

        def small_folder(x, y):
            p.poly([(x, y), (x + 2.5, y), (x + 3.2, y + 0.8), (x + 7, y + 0.8), (x + 7, y + 4.5),
                    (x, y + 4.5)], fill=(252, 218, 110), outline=YELLOW_DARK, w=0.7)
        small_folder(0, 0.5)
        small_folder(7.5, 6.2)
        small_folder(7.5, 10.8)

    def t_search(p):
        p.line([(10, 10), (14.8, 14.8)], (90, 60, 30), 2.8)
        p.ellipse(0.5, 0.5, 11.5, 11.5, fill=(200, 232, 252), outline=INK, w=1.4)
        p.arc(2.8, 2.8, 9.2, 9.2, 190, 260, WHITE, 1)

    def t_file_shortcut(p):
        page(p, 4.5, 0.5, 15, 15.5, lines=[(5, (140, 146, 160)), (7.5, (140, 146, 160))])
        p.rect(0.5, 8.5, 8, 15.5, fill=WHITE, outline=INK, w=0.9)
        p.line([(2.5, 14), (2.8, 12), (4.8, 11.4)], BLUE, 1.2, round_ends=False)
        arrow_head(p, (7, 11.3), (1, -0.1), 2.4, BLUE)

    def t_home(p):
        p.rect(11, 1.5, 13.5, 6, fill=(170, 60, 40), outline=INK, w=0.7)
        p.rect(2.2, 7, 13.8, 15.5, fill=(244, 228, 190), outline=(120, 96, 60), w=0.9)
        p.poly([(8, 0.5), (15.8, 8), (0.2, 8)], fill=(206, 66, 44), outline=RED_DARK, w=0.9)
        p.rect(6.5, 10, 9.5, 15.5, fill=(130, 82, 40), outline=(80, 50, 20), w=0.6)
        p.rect(10.6, 9.6, 12.8, 11.8, fill=(120, 180, 240), outline=(80, 60, 30), w=0.5)
        p.rect(3.2, 9.6, 5.4, 11.8, fill=(120, 180, 240), outline=(80, 60, 30), w=0.5)

    def t_windows(p):
        p.rect(0.5, 1.5, 15.5, 14.5, fill=WHITE, outline=(40, 70, 140), w=0.9)
        p.rect(0.5, 1.5, 15.5, 5, fill=(50, 100, 200), outline=(40, 70, 140), w=0.9)
        p.rect(12, 2.4, 14.4, 4.2, fill=(220, 60, 50))
        p.rect(2, 7, 8, 13, fill=(220, 230, 246), outline=(150, 170, 210), w=0.6)
        for y in (7.5, 9.5, 11.5):
            p.rect(9.5, y, 14, y + 0.9, fill=(150, 156, 170))

    def t_protocols(p):
        p.rect(1, 3.5, 10.5, 6.5, fill=GREEN)
        p.poly([(9.5, 0.8), (15.2, 5), (9.5, 9.2)], fill=GREEN, outline=GREEN_DARK, w=0.7)
        p.rect(1, 3.5, 10, 6.5, outline=GREEN_DARK, w=0.7)
        p.rect(9, 4.1, 10.6, 5.9, fill=GREEN)
        p.rect(5.5, 9.5, 15, 12.5, fill=BLUE)
        p.poly([(6.5, 6.8), (0.8, 11), (6.5, 15.2)], fill=BLUE, outline=NAVY, w=0.7)
        p.rect(6, 9.5, 15, 12.5, outline=NAVY, w=0.7)
        p.rect(5.4, 10.1, 7, 11.9, fill=BLUE)

    def t_display(p):
        p.rrect(0.5, 1, 15.5, 12, 0.8, fill=(50, 50, 60), outline=INK, w=0.8)
        p.rect(1.7, 2.2, 14.3, 10.8, fill=(120, 190, 250))
        p.ellipse(10, 3, 12.6, 5.6, fill=(255, 220, 60))
        p.pie(-2, 6.5, 10, 18, 180, 360, fill=(70, 170, 80))
        p.pie(5, 7.5, 19, 17, 180, 360, fill=(50, 140, 64))
        p.rect(0.5, 10.8, 15.5, 12, fill=(50, 50, 60))
        p.rrect(0.5, 1, 15.5, 12, 0.8, outline=INK, w=0.8)
        p.rect(6.5, 12, 9.5, 13.8, fill=(80, 80, 92))
        p.rect(3.5, 13.8, 12.5, 15.5, fill=(80, 80, 92), outline=INK, w=0.6)

    def t_control_panel(p):
        p.rrect(0.5, 0.5, 15.5, 15.5, 2, fill=(226, 232, 244), outline=(90, 100, 130), w=0.9)
        for x in (4, 8, 12):
            p.rect(x - 0.45, 2.5, x + 0.45, 13.5, fill=(70, 76, 96))
        for (x, y), c in (((4, 9.5), BLUE), ((8, 5), RED), ((12, 11), GREEN)):
            p.rect(x - 1.8, y - 1.3, x + 1.8, y + 1.3, fill=c, outline=INK, w=0.6)

    TREE_DRAWERS = {
        "MicroOffice": t_micro_office, "TroubleShoot": t_trouble_shoot, "Hardware": t_hardware,
        "Authentication": t_authentication, "IExplorer": t_iexplorer,
        "MouseKeybord": t_mouse_keyboard, "NetworkConn": t_network_conn,
        "WinInstaller": t_win_installer, "DeskExplorer": t_desk_explorer, "System": t_system,
        "TaskShudel": t_task_schedule, "PrinterPlotter": t_printer, "DocumentExp": t_document,
        "WinCE": t_wince, "IErestriction": t_ie_restriction, "info": t_info, "Fonts": t_fonts,
        "Maintenanace": t_maintenance, "Disk Drives": t_disk_drives,
        "CachingMemory": t_caching_memory, "Folder": t_folder, "Processor": t_processor,
        "ModemConnection": t_modem, "Clients": t_clients, "Security": t_security,
        "RemoteAccess": t_remote_access, "Password": t_password, "Messanger": t_messenger,
        "Accessories": t_accessories, "Server": t_server, "Privacy": t_privacy,
        "EffectMenu": t_effect_menu, "Script": t_script, "Logging": t_logging, "Crash": t_crash,
        "Services": t_services, "Registry": t_registry, "Command": t_command, "Watson": t_watson,
        "Software": t_software, "PcAnywhere": t_pcanywhere, "MediaPlayr": t_media_player,
        "Appearance": t_appearance, "StartMenu": t_start_menu, "OutLookExpress": t_outlook,
        "StartShutdown": t_start_shutdown, "FileSystem": t_file_system,
        "SearchFeature": t_search, "FileShortcut": t_file_shortcut, "Home": t_home,
        "Windows": t_windows, "Protocols": t_protocols, "Display": t_display,
        "ControlPanel": t_control_panel,
    }

    def flatten_on_mask(rgba):
        """RGBA -> RGB where the see-through part is exactly the mask colour.
        Soft edges are settled over white, the tree's own background."""
        out = Image.new("RGB", rgba.size, TREE_MASK)
        src = rgba.load()
        dst = out.load()
        for y in range(rgba.height):
            for x in range(rgba.width):
                r, g, b, a = src[x, y]
                if a < 96:
                    continue
                t = a / 255
                c = (round(r * t + 255 * (1 - t)), round(g * t + 255 * (1 - t)),
                     round(b * t + 255 * (1 - t)))
                if c == TREE_MASK:  # never let a drawn pixel vanish
                    c = (191, 191, 191)
                dst[x, y] = c
        return out

    def tree_strip(keys):
        missing = [k for k in keys if k not in TREE_DRAWERS]
        if missing:
            sys.exit("draw_artwork.py: no picture for tree keys: " + ", ".join(missing))
        strip = Image.new("RGB", (TREE_CELL * len(keys), TREE_CELL), TREE_MASK)
        for i, key in enumerate(keys):
            pen = Pen(units=TREE_CELL, scale=8)
            TREE_DRAWERS[key](pen)
            strip.paste(flatten_on_mask(pen.picture()), (i * TREE_CELL, 0))
        return strip

    # ------------------------------------------------------------------
    # 16-colour icons.
    VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]

    def nearest(c):
        return min(range(16), key=lambda i: sum((c[j] - VGA[i][j]) ** 2 for j in range(3)))

    def to_4bit(rgba):
        """(indices, transparent) rows of a picture reduced to the 16 colours."""
        px = rgba.load()
        idx, see_through = [], []
        for y in range(rgba.height):
            row_i, row_t = [], []
            for x in range(rgba.width):
                r, g, b, a = px[x, y]
                if a < 110:
                    row_i.append(0)
                    row_t.append(1)
                else:
                    row_i.append(nearest((r, g, b)))
                    row_t.append(0)
            idx.append(row_i)
            see_through.append(row_t)
        return idx, see_through

    def ico_4bit(images):
        """An .ico file of 4-bit BMP images with AND masks."""
        blobs = []
        for idx, see_through in images:
            h, w = len(idx), len(idx[0])
            xor_stride = ((w * 4 + 31) // 32) * 4
            and_stride = ((w + 31) // 32) * 4
            xor = bytearray()
            mask = bytearray()
            for y in range(h - 1, -1, -1):  # bottom-up
                row = bytearray(xor_stride)
                for x in range(w):
                    if x % 2 == 0:
                        row[x // 2] |= idx[y][x] << 4
                    else:
                        row[x // 2] |= idx[y][x]
                xor += row
                mrow = bytearray(and_stride)
                for x in range(w):
                    if see_through[y][x]:
                        mrow[x // 8] |= 0x80 >> (x % 8)
                mask += mrow
            header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 4, 0, len(xor) + len(mask),
                                 0, 0, 16, 0)
            palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
            blobs.append((w, h, header + palette + bytes(xor) + bytes(mask)))
        out = bytearray(struct.pack("<HHH", 0, 1, len(blobs)))
        offset = 6 + 16 * len(blobs)
        for w, h, blob in blobs:
            out += struct.pack("<BBBBHHII", w % 256, h % 256, 16, 0, 1, 4, len(blob), offset)
            offset += len(blob)
        for _, _, blob in blobs:
            out += blob
        return bytes(out)

    # ------------------------------------------------------------------
    os.makedirs(out, exist_ok=True)
    pictures = {}

    for number, (name, w, h) in BITMAPS.items():
        base = name[:-4]
        if base.endswith(("_normal", "_hover", "_pressed")) and not base.startswith(
                ("minimize", "close_spot")):
            kind, state = base.rsplit("_", 1)
            glyph, caption = {
                "apply": (glyph_tick, "Apply"), "close": (glyph_cross, "Close"),
                "help": (glyph_question, "Help"), "theme": (glyph_pie, "Theme"),
                "ok": (glyph_ok, "OK"),
            }[kind]
            pictures[number] = button(w, h, state, glyph, caption)
    pictures[104] = minimize_spot(24, 14, hover=False)
    pictures[134] = minimize_spot(25, 15, hover=True)
    pictures[132] = close_spot(25, 16, hover=False)
    pictures[133] = close_spot(25, 16, hover=True)

    pictures[121] = header(926, 71, (246, 250, 255), (206, 226, 248), (96, 136, 196),
                           (255, 255, 255), 90, 0.0)
    pictures[122] = footer(926, 79, (226, 238, 252), (178, 206, 240), (96, 136, 196),
                           (255, 255, 255), 70, 2.0)
    pictures[123] = title_strip(860, 27, (96, 146, 222), (40, 92, 180), (18, 52, 126),
                                (150, 190, 240))
    pictures[124] = header(926, 66, (250, 250, 250), (212, 212, 214), (36, 36, 40),
                           (255, 255, 255), 110, 0.7)
    pictures[125] = footer(926, 79, (222, 222, 224), (170, 170, 174), (36, 36, 40),
                           (255, 255, 255), 60, 2.6)
    pictures[126] = title_strip(860, 27, (110, 110, 116), (62, 62, 68), (22, 22, 26),
                                (150, 150, 156))
    pictures[127] = header(926, 69, (255, 255, 255), (244, 246, 250), (214, 218, 228),
                           (232, 238, 248), 110, 1.4)
    pictures[128] = footer(913, 95, (252, 252, 253), (236, 239, 244), (214, 218, 228),
                           (255, 255, 255), 120, 3.1)

    pictures[200] = button(90, 30, "normal", glyph_question, "Help")
    pictures[201] = Image.new("RGB", (926, 69), (255, 255, 255))
    pictures[202] = title_strip(860, 27, (150, 150, 154), (112, 112, 118), (76, 76, 82),
                                (190, 190, 196))
    pictures[203] = about_banner(433, 92)
    pictures[204] = tree_strip(tree_keys())

    for number, (name, w, h) in BITMAPS.items():
        im = pictures[number].convert("RGB")
        if im.size != (w, h):
            sys.exit(f"draw_artwork.py: {name} is {im.size}, wanted {(w, h)}")
        im.save(os.path.join(out, name), format="BMP")

    big = draw_tools(32, vga=True)
    small16 = draw_tools(16, bold=True, vga=True)
    small18 = draw_tools(18, bold=True, vga=True)
    with open(os.path.join(out, ICONS[1]), "wb") as f:
        f.write(ico_4bit([to_4bit(big), to_4bit(small16)]))
    with open(os.path.join(out, ICONS[2]), "wb") as f:
        f.write(ico_4bit([to_4bit(small18)]))


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(output_names()))
        return 0
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    keys = tree_keys()
    if len(keys) * TREE_CELL != BITMAPS[204][1]:
        sys.exit(f"draw_artwork.py: {len(keys)} tree keys do not fill the {BITMAPS[204][1]} px strip")
    draw_all(argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
