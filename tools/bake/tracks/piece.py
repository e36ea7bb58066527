"""Reads the drawing of a track piece, and refuses one that would be unfair. docs/content.md explains the marks.

A cell is (up, right): cells from the start towards -X and towards +Z.
"""

from dataclasses import dataclass
from pathlib import Path

UP, RIGHT = (1, 0), (0, 1)

START, END, WALL, EMPTY = "S", "E", "X", "."
TURNS = "+*"  # plain, checkpoint
HURDLES = "abcABC"  # a capital has a coin above it
GAPS = "_="  # "=" has a coin above it
ROAD = "#$?^!"  # bare, coin, chance of a coin, coin to jump for, chance of a speed item
PATH = START + END + TURNS + HURDLES + GAPS + ROAD

# Two pieces then fill a world.
SHORTEST_PIECE = 19
# The camera never follows sideways.
WIDEST_SWING = 4
# A tap inside a sign never jumps, and either marker may get a sign.
CLEAR_AROUND_SIGNS = 2
# A continue goes back to the third-latest checkpoint, so with fewer a death late in a piece costs most of it.
FEWEST_CHECKPOINTS = 4


class BakeError(Exception):
    pass


@dataclass(frozen=True)
class Step:
    cell: tuple
    mark: str
    arriving: tuple
    leaving: tuple


def beside(cell, direction, distance=1):
    return cell[0] + direction[0] * distance, cell[1] + direction[1] * distance


class Piece:
    """The first line names the piece, lines that begin with ";" are remarks, and the others are the grid."""

    def __init__(self, file):
        self.file = Path(file)
        self.id = self.file.stem
        lines = self.file.read_text(encoding="utf-8").splitlines() or [""]
        self.name = lines[0].strip()
        if any(mark in self.name + self.id for mark in "@|,"):
            raise BakeError(f"{self.file}:1: neither the name nor the file's name may hold @ | or ,")
        self._read_grid(lines)
        self.steps = self._walk()
        self.length = self.steps[-1].cell[0]
        self.walls = [cell for cell, mark in self._marks.items() if mark == WALL]
        self._check()

    def fail(self, cell, problem):
        line, column = self._places[cell]
        raise BakeError(f"{self.file}:{line}:{column}: {problem}")

    def _read_grid(self, lines):
        drawn = {
            (number, column + 1): mark
            for number, line in enumerate(lines[1:], 2)
            if not line.startswith(";")
            for column, mark in enumerate(line)
            if mark not in " " + EMPTY
        }
        starts = [place for place, mark in drawn.items() if mark == START]
        if len(starts) != 1:
            raise BakeError(f"{self.file}: expected exactly one {START}")
        self._marks, self._places = {}, {}
        for (line, column), mark in drawn.items():
            right, misaligned = divmod(column - starts[0][1], 2)
            cell = starts[0][0] - line, right
            self._marks[cell], self._places[cell] = mark, (line, column)
            if misaligned or mark not in PATH + WALL:
                self.fail(cell, "cells stand in every second column" if misaligned else f"unknown mark {mark}")

    def _walk(self):
        steps, cell, arriving = [], (0, 0), None
        while self._marks[cell] != END:
            ways = [way for way in (UP, RIGHT) if self._marks.get(beside(cell, way), WALL) != WALL]
            if len(ways) != 1:
                self.fail(cell, "the road must go on either up or to the right")
            steps.append(Step(cell, self._marks[cell], arriving or ways[0], ways[0]))
            cell, arriving = beside(cell, ways[0]), ways[0]
        return steps + [Step(cell, END, arriving, arriving)]

    def _check(self):
        end = self.steps[-1].cell
        if end[0] != end[1] or self.length < SHORTEST_PIECE:
            self.fail(end, f"the end must lie as far up as to the right, and at least {SHORTEST_PIECE} cells")
        for cell in self._marks.keys() - {step.cell for step in self.steps} - set(self.walls):
            self.fail(cell, "the road does not lead here")
        for cell in self.walls:
            if not 0 < cell[0] < self.length:
                self.fail(cell, "the first and the last row are shared with other pieces and take no wall")
        for index, step in enumerate(self.steps):
            self._check_step(index, step)
        checkpoints = sum(step.mark == "*" for step in self.steps)
        if checkpoints < FEWEST_CHECKPOINTS:
            self.fail((0, 0), f"{checkpoints} checkpoints (*) where a piece needs at least {FEWEST_CHECKPOINTS}")

    def _check_step(self, index, step):
        if abs(step.cell[0] - step.cell[1]) > WIDEST_SWING:
            self.fail(step.cell, "the road leaves the camera's view")
        if (step.arriving != step.leaving) != (step.mark in TURNS):
            self.fail(step.cell, "every corner, and nothing else, takes a turn sign")
        if step.mark in START + END + TURNS:
            nearby = self.steps[max(index - CLEAR_AROUND_SIGNS + 1, 0) : index + CLEAR_AROUND_SIGNS]
            for other in nearby:
                if other is not step and (other.mark not in ROAD or other.mark == "^"):
                    self.fail(other.cell, "too close to a sign or a marker")
        if step.mark in GAPS and all(other.mark in GAPS for other in self.steps[index : index + 3]):
            self.fail(step.cell, "no jump clears more than two cells")
