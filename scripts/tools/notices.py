"""Writes NOTICES.txt: the terms of what the builds carry from others, taken
from the Debian packages' copyright files of the machine that builds them.
Run again when a carried part changes (a new library, another system).

    python3 scripts/tools/notices.py > NOTICES.txt
"""
import re
import sys

DOC = "/usr/share/doc/{}/copyright"
EMSCRIPTEN = DOC.format("emscripten")
# The parts of Emscripten the page's program is built from: its own code
# and JavaScript glue, the C library (musl), the C++ library and the
# compiler's runtime.
EMSCRIPTEN_FILES = ("*", "system/lib/libc/musl/*", "system/lib/libcxx", "system/lib/libcxxabi",
                    "system/lib/compiler-rt")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read().rstrip("\n")


def section(title, carried, text):
    rule = "=" * 78
    return f"{rule}\n{title}\n{carried}\n{rule}\n\n{text}\n\n"


def emscripten_terms():
    """The copyright file's stanzas for the parts above, with the licence
    texts they name."""
    stanzas = read(EMSCRIPTEN).split("\n\n")
    kept, names = [], set()
    for stanza in stanzas:
        files = re.match(r"Files:\s*\n?((?: .*\n?)+)", stanza)
        if not files:
            continue
        paths = files.group(1).split()
        if not any(p == want or p.startswith(want + "/") for p in paths for want in EMSCRIPTEN_FILES):
            continue
        kept.append(stanza)
        licence = re.search(r"^License:\s*(.+)$", stanza, re.M)
        if licence:
            names.update(n.strip() for n in re.split(r"\s+(?:or|and)\s+", licence.group(1)))
    for stanza in stanzas:
        first = stanza.split("\n", 1)[0]
        name = first[len("License:"):].strip()
        if first.startswith("License:") and name in names:
            kept.append(stanza)
            names.discard(name)
    return "\n\n".join(kept)


def main():
    out = ["Blockfuze: notices of what the builds carry from others\n\n"
           "The game's own terms are not yet set by its owner. This file lists the parts of\n"
           "others that the builds carry or need, with their terms, as the Debian packages\n"
           "they come from state them.\n\n"]
    out.append(section("DejaVu fonts (Debian package fonts-dejavu-core)",
                       "Carried by the Debian package and `cmake --install` (share/blockfuze/fonts),\n"
                       "and as subsets by the web bundle (DejaVuSans*.woff2).",
                       read(DOC.format("fonts-dejavu-core"))))
    out.append(section("JSON for Modern C++, by Niels Lohmann (Debian package nlohmann-json3-dev)",
                       "Compiled into the game in every build.", read(DOC.format("nlohmann-json3-dev"))))
    out.append(section("SDL 2 (Debian package libsdl2-2.0-0)",
                       "Needed by the window build's drawing module; installed by the package manager.",
                       read(DOC.format("libsdl2-2.0-0"))))
    out.append(section("SDL_ttf 2 (Debian package libsdl2-ttf-2.0-0)",
                       "Needed by the window build's drawing module; installed by the package manager.",
                       read(DOC.format("libsdl2-ttf-2.0-0"))))
    out.append(section("libpng (Debian package libpng16-16)",
                       "Needed by the window build's drawing module; installed by the package manager.",
                       read(DOC.format("libpng16-16"))))
    out.append(section("The C and C++ runtime libraries (Debian packages libc6, libstdc++6, libgcc-s1)",
                       "Needed by the window build; installed by the package manager.",
                       "The GNU C Library, the GNU Standard C++ Library and the GCC support library\n"
                       "come with the system. Their terms are in /usr/share/doc/libc6/copyright,\n"
                       "/usr/share/doc/libstdc++6/copyright and /usr/share/doc/libgcc-s1/copyright\n"
                       "(the GNU Lesser General Public License, and the GNU General Public License\n"
                       "with the GCC Runtime Library Exception)."))
    out.append(section("Emscripten (Debian package emscripten)",
                       "Compiled into the web bundle (blockfuze.js, blockfuze.wasm): its JavaScript\n"
                       "glue, C library, C++ library and compiler runtime.", emscripten_terms()))
    sys.stdout.write("".join(out).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
