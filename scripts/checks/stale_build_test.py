#!/usr/bin/env python3
"""Self-test of stale_build.py on a small ninja build in a temporary folder: a
fresh program passes; a program older than its source, than a header its
object includes, or than a library it links fails; a header of another
program's object does not count, nor does a program outside any build."""

import contextlib
import io
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stale_build  # noqa: E402

# "Compiling" copies the source and lists the headers as its includes.
BUILD = """rule cc
  command = cat $in > $out && echo "$out: $in $headers" > $out.d
  depfile = $out.d
  deps = gcc
rule link
  command = cat $in > $out
build a.o: cc a.c
  headers = a.h
build b.o: cc b.c
  headers = b.h
build lib.a: link l.c
build prog: link a.o lib.a
build other: link b.o
"""


class StaleBuild(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for name in ["a.c", "a.h", "b.c", "b.h", "l.c"]:
            self.write(name)
        with open(os.path.join(self.root, "build.ninja"), "w", encoding="utf-8") as f:
            f.write(BUILD)
        subprocess.run(["ninja", "-C", self.root], check=True, capture_output=True)
        self.age_all(-100)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name):
        with open(os.path.join(self.root, name), "w", encoding="utf-8") as f:
            f.write(name + "\n")

    def age_all(self, seconds):
        """Every file in the build `seconds` from now, built files a second later."""
        now = os.stat(os.path.join(self.root, "build.ninja")).st_mtime
        for name in os.listdir(self.root):
            built = name in ("a.o", "b.o", "lib.a", "prog", "other")
            t = now + seconds + (1 if built else 0)
            os.utime(os.path.join(self.root, name), (t, t))

    def touch(self, name):
        t = os.stat(os.path.join(self.root, "prog")).st_mtime + 10
        os.utime(os.path.join(self.root, name), (t, t))

    def stale(self, program="prog"):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = stale_build.main(["stale_build.py", os.path.join(self.root, program)])
        return code, err.getvalue()

    def test_fresh_program_passes(self):
        self.assertEqual(self.stale(), (0, ""))

    def test_newer_inputs_fail(self):
        for name in ["a.c", "a.h", "l.c", "lib.a", "a.o"]:
            with self.subTest(name=name):
                self.age_all(-100)
                self.touch(name)
                code, message = self.stale()
                self.assertEqual(code, 1)
                self.assertIn(name + ": build it again", message)

    def test_other_programs_files_do_not_count(self):
        self.touch("b.h")
        self.touch("b.c")
        self.assertEqual(self.stale(), (0, ""))
        self.assertEqual(self.stale("other")[0], 1)

    def test_program_outside_a_build_is_taken_as_it_is(self):
        with tempfile.TemporaryDirectory() as loose:
            program = os.path.join(loose, "prog")
            with open(program, "w", encoding="utf-8") as f:
                f.write("x\n")
            self.assertEqual(stale_build.main(["stale_build.py", program]), 0)


if __name__ == "__main__":
    unittest.main()
