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


def bake(output, tutorial, sources):
    entry = bake_piece(Piece(tutorial), output / "tutorialTrack", is_tutorial=True)
    (output / "tutorialInfo").write_text(entry, encoding="utf-8")
    index = ""
    for group, files in groupby(sorted(sources), key=lambda file: file.parent.name):
        pieces = [Piece(file) for file in files]
        if group not in GROUPS:
            raise BakeError(f"{pieces[0].file}: the folder must be one of {', '.join(GROUPS)}")
        index += f"@{group}:|" + "|".join(bake_piece(piece, output / "map" / piece.id) for piece in pieces)
    (output / "tracks").write_text(index, encoding="utf-8")


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]), map(Path, sys.argv[3:]))
    except BakeError as error:
        sys.exit(str(error))
