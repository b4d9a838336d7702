#!/usr/bin/env python3
"""The browser's font subsets: a face cut to the characters the game can draw.

Those are the printable ASCII characters (every digit, letter and sign a
number or a name can show) and every other character written in the game's
texts: the string literals of the C++ sources (raw UTF-8, \\u, \\U and \\x
escapes; comments are left out) and the strings of the JSON assets. The
subset is checked afterwards: a character the game draws that the face has
no glyph for fails the build, naming it and the file it comes from.

  web_font_subset.py FACE.ttf OUT.woff2 DIR...   (DIR: sources and assets to read)
  web_font_subset.py --self-test
"""
import json
import os
import re
import sys
import tempfile

ASCII = range(0x20, 0x7F)
SOURCE_SUFFIXES = (".cpp", ".h")
# A comment, a string literal or a character literal, so that quotes inside
# comments and character literals are not taken for a string.
TOKEN = re.compile(r"//[^\n]*|/\*.*?\*/|\"((?:[^\"\\\n]|\\.)*)\"|'(?:[^'\\\n]|\\.)*'", re.S)
ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]{1,2}|.)", re.S)


def literal_text(body):
    """The text a C++ string literal's body stands for (its bytes read as UTF-8)."""
    out = bytearray()
    at = 0
    for match in ESCAPE.finditer(body):
        out += body[at:match.start()].encode()
        code = match.group(1)
        if code[0] in "uU":
            out += chr(int(code[1:], 16)).encode()
        elif code[0] == "x":
            out.append(int(code[1:], 16))
        else:
            out += code.encode()
        at = match.end()
    out += body[at:].encode()
    return out.decode("utf-8", "replace")


def source_texts(text):
    for match in TOKEN.finditer(text):
        if match.group(1) is not None:
            yield literal_text(match.group(1))


def json_texts(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from json_texts(item)
    elif isinstance(value, list):
        for item in value:
            yield from json_texts(item)


def gather(dirs):
    """Every character beyond ASCII that the files under dirs write, with a file that writes it."""
    found = {}
    for top in dirs:
        for folder, _, names in sorted(os.walk(top)):
            for name in sorted(names):
                path = os.path.join(folder, name)
                if name.endswith(SOURCE_SUFFIXES):
                    with open(path, encoding="utf-8") as f:
                        texts = list(source_texts(f.read()))
                elif name.endswith(".json"):
                    with open(path, encoding="utf-8") as f:
                        texts = list(json_texts(json.load(f)))
                else:
                    continue
                for text in texts:
                    for c in text:
                        if ord(c) >= 0xA0 and c != "\ufffd":
                            found.setdefault(ord(c), path)
    return found


def missing_glyphs(font_path, wanted):
    from fontTools.ttLib import TTFont

    cmap = TTFont(font_path).getBestCmap()
    return sorted(c for c in wanted if c not in cmap)


def subset(face, out, dirs):
    from fontTools import subset as fts

    drawn = gather(dirs)
    wanted = set(ASCII) | set(drawn)
    options = fts.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.hinting = False
    options.desubroutinize = True
    # FontForge's timestamps: the subsetter drops them anyway, but warns.
    options.drop_tables += ["FFTM"]
    font = fts.load_font(face, options)
    cutter = fts.Subsetter(options)
    cutter.populate(unicodes=wanted)
    cutter.subset(font)
    fts.save_font(font, out, options)
    lost = missing_glyphs(out, wanted)
    for c in lost:
        print(f"web_font_subset: {os.path.basename(face)} has no glyph for U+{c:04X} "
              f"({chr(c)!r}, drawn by {drawn.get(c, 'a number or a name')})", file=sys.stderr)
    return not lost


def self_test():
    ok = True
    cases = [
        # (name, file name, content, characters expected beyond ASCII)
        ("raw UTF-8 in a literal", "a.cpp", 'auto s = "caf\u00e9";', {0xE9}),
        ("\\u escape", "b.cpp", 'Label("\\u2713");', {0x2713}),
        ("\\U escape", "c.h", 'auto s = "\\U0001F600";', {0x1F600}),
        ("\\x bytes of UTF-8", "d.cpp", 'auto s = "\\xe2\\x80\\xa6";', {0x2026}),
        ("a comment's characters", "e.cpp", '// caf\u00e9 \u2713\n/* \u2026 */ auto s = "x";', set()),
        ("a quote in a character literal", "f.cpp", "char q = '\"'; auto s = \"\u00e9\"; // \"\u2713\"", {0xE9}),
        ("an escaped quote inside a literal", "g.cpp", 'auto s = "a\\"\u00fc\\"";', {0xFC}),
        ("JSON keys and values", "h.json", '{"n\u00e4me": ["\u00f8", {"k": "\\u20ac"}], "v": 1}', {0xE4, 0xF8, 0x20AC}),
        ("other files are not read", "i.txt", "\u00e9", set()),
    ]
    for name, file_name, content, expected in cases:
        with tempfile.TemporaryDirectory() as top:
            with open(os.path.join(top, file_name), "w", encoding="utf-8") as f:
                f.write(content)
            got = set(gather([top]))
        if got != expected:
            print(f"self-test: {name}: gathered {sorted(map(hex, got))}, expected {sorted(map(hex, expected))}")
            ok = False
    # The subset keeps what is drawn, and a character the face lacks fails it.
    face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    subset_cases = [
        ("a drawn mark is kept", 'auto s = "\\u2713";', True),
        ("a character the face lacks fails", 'auto s = "\\u4E00";', False),
    ]
    for name, content, expected in subset_cases:
        with tempfile.TemporaryDirectory() as top:
            with open(os.path.join(top, "t.cpp"), "w", encoding="utf-8") as f:
                f.write(content)
            out = os.path.join(top, "out.woff2")
            got = subset(face, out, [top])
            if got != expected:
                print(f"self-test: {name}: the subset answered {got}, expected {expected}")
                ok = False
            elif got and missing_glyphs(out, set(ASCII) | {0x2713}):
                print(f"self-test: {name}: the subset lost a glyph")
                ok = False
    print("self-test: " + ("passed" if ok else "failed"))
    return ok


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    return 0 if subset(argv[1], argv[2], argv[3:]) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
