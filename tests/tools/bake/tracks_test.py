"""The track bake refuses, with the file and the place, what the game cannot play fairly."""

import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "bake" / "tracks"))

from bake_tracks import bake  # noqa: E402
from piece import BakeError  # noqa: E402

BROOK = (ROOT / "assets" / "tracks" / "1" / "brook.txt").read_text(encoding="utf-8")
TUTORIAL = ROOT / "assets" / "tracks" / "tutorial.txt"


class TrackBakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        (self.folder / "out" / "map").mkdir(parents=True)

    def write(self, name, text=BROOK):
        file = self.folder / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")
        return file

    def bake(self, *files):
        bake(self.folder / "out", TUTORIAL, list(files))

    def refusal(self, *files):
        with self.assertRaises(BakeError) as refused:
            self.bake(*files)
        return str(refused.exception)

    def test_pieces_of_every_group_make_one_index(self):
        self.bake(self.write("2/b.txt"), self.write("1/a.txt"), self.write("1/c.txt"))
        index = (self.folder / "out" / "tracks").read_text(encoding="utf-8")
        self.assertEqual(index, "@1:|a,1,20,Brook|c,1,20,Brook@2:|b,1,20,Brook")
        self.assertTrue((self.folder / "out" / "map" / "b").is_file())

    def test_an_id_is_unique_across_groups(self):
        first, second = self.write("1/twin.txt"), self.write("3/twin.txt")
        self.assertEqual(
            self.refusal(second, first),
            f"{second}:1: the id twin is taken by {first}; ids are unique across all groups",
        )
        self.assertIn(":1: the id tutorial is the tutorial's", self.refusal(self.write("2/tutorial.txt")))

    def test_a_piece_has_enough_checkpoints(self):
        # Brook's six checkpoints, of which three become plain corners.
        drawn = BROOK.splitlines(keepends=True)
        for line in (6, 13, 20):
            drawn[line - 1] = drawn[line - 1].replace("*", "+", 1)
        few = self.write("1/few.txt", "".join(drawn))
        self.assertEqual(self.refusal(few), f"{few}:23:1: 3 checkpoints (*) where a piece needs at least 4")


if __name__ == "__main__":
    unittest.main()
