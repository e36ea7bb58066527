"""bake_tracks.py OUTPUT_FOLDER TUTORIAL PIECE...: bakes drawn pieces into the game's track files.

A piece's difficulty group is the name of its folder.
"""

import sys
from itertools import groupby
from pathlib import Path

from piece import BakeError, Piece
from records import piece_text, quarter_turns
from road import road_records
from scenery import Island

GROUPS = ("1", "2", "3")


def bake_piece(piece, file, is_tutorial=False):
    """Writes the piece's file and returns its entry in the index."""
    file.write_text(piece_text(road_records(piece, is_tutorial) + Island(piece).records()), encoding="utf-8")
    return f"{piece.id},{quarter_turns(piece.steps[0].leaving)},{piece.length},{piece.name}"


def check_ids(tutorial, pieces):
    """A piece's file is named by its id alone, whatever its group, and the tutorial's id means the tutorial."""
    taken = {tutorial.id: tutorial}
    for piece in pieces:
        if piece.id in taken:
            other = taken[piece.id]
            what = "is the tutorial's" if other is tutorial else f"is taken by {other.file}"
            raise BakeError(f"{piece.file}:1: the id {piece.id} {what}; ids are unique across all groups")
        taken[piece.id] = piece


def bake(output, tutorial, sources):
    tutorial = Piece(tutorial)
    pieces = [Piece(file) for file in sorted(sources)]
    check_ids(tutorial, pieces)
    (output / "tutorialInfo").write_text(bake_piece(tutorial, output / "tutorialTrack", True), encoding="utf-8")
    index = ""
    for group, members in groupby(pieces, key=lambda piece: piece.file.parent.name):
        members = list(members)
        if group not in GROUPS:
            raise BakeError(f"{members[0].file}: the folder must be one of {', '.join(GROUPS)}")
        index += f"@{group}:|" + "|".join(bake_piece(piece, output / "map" / piece.id) for piece in members)
    (output / "tracks").write_text(index, encoding="utf-8")


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]), map(Path, sys.argv[3:]))
    except BakeError as error:
        sys.exit(str(error))
