#!/usr/bin/env python3
"""Self-test of include_cycles.py on small trees written to a temporary folder:
a layered tree passes, a folder cycle without any module cycle fails, and so
does a module cycle inside one folder."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_cycles  # noqa: E402


def run_on(files):
    """Writes {path: includes} under a fresh root; returns (exit code, output)."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.writelines(f'#include "{inc}"\n' for inc in includes)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = include_cycles.main(["include_cycles.py", root, "prog"])
        return code, out.getvalue()


class IncludeCycles(unittest.TestCase):
    def test_layered_folders_pass(self):
        code, out = run_on({
            "prog/top/main.cpp": ["prog/low/a.h", "prog/top/b.h"],
            "prog/top/b.h": ["prog/low/a.h"],
            "prog/low/a.h": ["<cstdint>"],
            "prog/low/a.cpp": ["prog/low/a.h"],
            "prog/tests/a_test.cpp": ["prog/top/b.h"],
        })
        self.assertEqual(code, 0, out)
        self.assertIn("2 folders, 0 folder cycles", out)

    def test_folder_cycle_without_module_cycle_fails(self):
        # top/b uses low/a, low/c uses top/d: no module includes itself back.
        code, out = run_on({
            "prog/top/b.h": ["prog/low/a.h"],
            "prog/top/d.h": [],
            "prog/low/a.h": [],
            "prog/low/c.cpp": ["prog/top/d.h"],
        })
        self.assertEqual(code, 1, out)
        self.assertIn("0 include cycles", out)
        self.assertIn("folder cycle of 2: low top", out)
        self.assertIn("low -> top: prog/low/c includes prog/top/d", out)

    def test_files_at_the_top_are_a_folder(self):
        code, out = run_on({
            "prog/main.cpp": ["prog/sub/a.h"],
            "prog/sub/a.h": [],
            "prog/sub/b.cpp": ["prog/top.h"],
            "prog/top.h": [],
        })
        self.assertEqual(code, 1, out)
        self.assertIn("folder cycle of 2: . sub", out)

    def test_module_cycle_fails(self):
        code, out = run_on({
            "prog/one/a.h": ["prog/one/b.h"],
            "prog/one/b.cpp": ["prog/one/a.h"],
            "prog/one/b.h": [],
        })
        self.assertEqual(code, 1, out)
        self.assertIn("module cycle of 2: prog/one/a prog/one/b", out)


if __name__ == "__main__":
    unittest.main()
