#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
"""Which of Qt's third-party components scripts/qt-attribution counts as compiled in, from a
small source tree of attribution files and a list of the files the compiler read."""
import importlib.machinery
import json
import os
import sys
import tempfile
import types
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "qt-attribution")
# The script has no .py name to import it by: its code is run into a module of its own.
qt_attribution = types.ModuleType("qt_attribution")
importlib.machinery.SourceFileLoader("qt_attribution", SCRIPT).exec_module(qt_attribution)

# Folder -> its qt_attribution.json entries, each with a licence file of its own.
TREE = {
    "src/3rdparty/zlib": [{"Id": "zlib"}],
    "src/3rdparty/pcre2": [{"Id": "pcre2"}, {"Id": "pcre2-sljit", "Path": "src/sljit"}],
    "src/3rdparty/sha3": [{"Id": "sha3_endian", "Files": "brg_endian.h"},
                          {"Id": "sha3_keccak", "Files": "KeccakSponge.c, KeccakSponge.h"}],
    "src/corelib/kernel": [{"Id": "qeventdispatcher_cf", "Path": "qeventdispatcher_cf_p.h"}],
    "util/gradientgen": [{"Id": "webgradients", "Files": "webgradients.css"}],
    "src/3rdparty/wasm": [{"Id": "vera_font", "Files": "Vera.ttf"}],
}

# (what the compiler read, the components that must count)
CASES = [
    # A component without Files or Path counts by anything of its folder.
    (["src/3rdparty/zlib/inflate.c"], {"zlib"}),
    # A Path names a folder inside the component's folder: only what lies under it counts for
    # it, while the folder around it counts for the component that has no Path.
    (["src/3rdparty/pcre2/src/pcre2_compile.c"], {"pcre2"}),
    (["src/3rdparty/pcre2/src/sljit/sljitLir.c"], {"pcre2", "pcre2-sljit"}),
    # A Path names one file: the rest of its folder is not that component.
    (["src/corelib/kernel/qobject.cpp"], set()),
    (["src/corelib/kernel/qeventdispatcher_cf_p.h"], {"qeventdispatcher_cf"}),
    # Files count one by one, also in a folder that holds several components.
    (["src/3rdparty/sha3/brg_endian.h"], {"sha3_endian"}),
    (["src/3rdparty/sha3/KeccakSponge.c"], {"sha3_keccak"}),
    # Data that Qt keeps generated into a source of the same name, in another folder.
    (["src/gui/painting/webgradients.cpp"], {"webgradients"}),
    # ... but a same-named file that is data too proves nothing, nor does code of another name.
    (["src/gui/painting/webgradients.json", "src/gui/painting/qbrush.cpp"], set()),
    # Data the compiler read itself (rcc, an #include of a generated table).
    (["src/3rdparty/wasm/Vera.ttf"], {"vera_font"}),
]


class Attribution(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.work.name, "source")
        for folder, entries in TREE.items():
            os.makedirs(os.path.join(self.source, folder))
            entries = [dict(e, Name=e["Id"], LicenseFile=e["Id"] + ".txt") for e in entries]
            for entry in entries:
                with open(os.path.join(self.source, folder, entry["LicenseFile"]), "w") as f:
                    f.write(entry["Id"] + " licence\n")
            with open(os.path.join(self.source, folder, "qt_attribution.json"), "w") as f:
                # Qt writes line breaks inside its strings; the reader must take them.
                f.write(json.dumps(entries).replace('"Name": ', '"Copyright": "a\nb", "Name": '))
        os.makedirs(os.path.join(self.source, "LICENSES"))
        for own in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
            with open(os.path.join(self.source, "LICENSES", own), "w") as f:
                f.write(own)

    def tearDown(self):
        self.work.cleanup()

    def counted(self, compiled):
        listing = os.path.join(self.work.name, "compiled.txt")
        with open(listing, "w") as f:
            f.write("".join(path + "\n" for path in compiled))
        out = os.path.join(self.work.name, "out")
        qt_attribution.attribute(self.source, listing, out)
        with open(os.path.join(out, "attribution.json")) as f:
            used = json.load(f)
        for entry in used:
            for text in entry["LicenseTexts"]:
                self.assertTrue(os.path.isfile(os.path.join(out, "licenses", text)), text)
        return {entry["Id"] for entry in used}

    def test_components_counted(self):
        for compiled, expected in CASES:
            with self.subTest(compiled=compiled):
                self.assertEqual(self.counted(compiled), expected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
