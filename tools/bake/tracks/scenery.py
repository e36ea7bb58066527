"""Grows a floating island around a piece's road. The piece's id seeds it, so it is the same in every build."""

import math
import zlib

from piece import GAPS, RIGHT, TURNS, UP, WIDEST_SWING, beside
from records import GROUND, SOIL, WALL_CUBE, Kind, Record

GROUND_HEIGHT = -1
# As (code, height), by footprint.
SMALL_PROPS = [("!5:1", 2)] * 4 + [("!3:1", 1.2)] * 2 + [(f"!6:{number}", 0.7) for number in (1, 2, 3, 4)] * 2
LARGE_PROPS = [("!6:5", 2.6), ("!6:6", 0.9), ("!6:7", 1.7), ("!6:8", 2.1)]  # landmark, pool, house, grove
ISLETS = ["!6:9", "!6:10"]
CLOUDS = "abc"


def square(corner):
    return {(corner[0] + up, corner[1] + right) for up in (0, 1) for right in (0, 1)}


def middle(corner):
    return corner[0] + 0.5, corner[1] + 0.5


def cells_apart(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


def swing(cell):
    return abs(cell[0] - cell[1])


class Island:
    def __init__(self, piece):
        self.piece = piece
        self.path = {step.cell for step in piece.steps}
        # The next piece's road may run anywhere beyond the end.
        beyond = range(piece.length, piece.length + 4)
        self.to_keep_in_view = self.path | {(up, right) for up in beyond for right in beyond}
        self.chasms = {
            beside(step.cell, RIGHT if step.leaving == UP else UP, across)
            for step in piece.steps
            if step.mark in GAPS
            for across in range(-3, 4)
        }
        self.ground = {cell for cell in self._own_cells() if self._grows_ground(cell)} - self.path - set(piece.walls)
        self.ground = {cell for cell in self.ground if self._is_attached(cell)}
        self.soil = {step.cell for step in piece.steps if step.mark not in GAPS} | set(piece.walls)

    def records(self):
        return self._walls() + self._land() + self._props() + self._islets() + self._clouds()

    def _chance(self, *what):
        return zlib.crc32(repr((what, self.piece.id)).encode()) * 2654435761 % 2**32 / 2**32

    def _pick(self, choices, *what):
        return choices[int(self._chance("pick", *what) * len(choices))]

    def _own_cells(self):
        """Neighbouring pieces share their first and last rows, half each."""
        length, reach = self.piece.length, WIDEST_SWING + 1
        cells = [(up, up + aside) for up in range(length + 1) for aside in range(-reach, reach + 1)]
        return [cell for cell in cells if (0, 0) < cell < (length, length)]

    def _grows_ground(self, cell):
        distance = min(math.dist(cell, road) for road in self.path)
        # One draw for every 2x2 patch gives the shore bays and headlands rather than a frayed edge.
        shore = 1.2 + 1.9 * self._chance("shore", cell[0] // 2, cell[1] // 2)
        return distance <= shore and cell not in self.chasms

    def _is_attached(self, cell):
        neighbours = [beside(cell, way, sign) for way in (UP, RIGHT) for sign in (1, -1)]
        return sum(other in self.ground or other in self.path for other in neighbours) >= 2

    def _hides_road(self, centre, radius, top):
        """Seen from the camera, a cell is a diamond, and height carries it up the screen past the cells behind it."""
        for road in self.to_keep_in_view:
            behind = sum(road) - sum(centre)
            aside = abs((road[1] - road[0]) - (centre[1] - centre[0]))
            if top > 0 and behind > 0 and aside + max(0, behind - top * math.sqrt(2)) < 0.6 + 2 * radius:
                return True
        return False

    def _walls(self):
        for cell in self.piece.walls:
            if self._hides_road(cell, 0.5, 1):
                self.piece.fail(cell, "this wall hides the road behind it")
        return [Record(Kind.BLOCK, WALL_CUBE, cell, height) for cell in self.piece.walls for height in (1, 0)]

    def _land(self):
        records = [Record(Kind.BLOCK, GROUND[sum(cell) % 2], cell, GROUND_HEIGHT) for cell in sorted(self.ground)]
        records += [Record(Kind.BLOCK, SOIL, cell, GROUND_HEIGHT) for cell in sorted(self.soil)]
        land = self.ground | self.soil
        for cell in sorted(land):
            faces_camera = beside(cell, UP, -1) not in land or beside(cell, RIGHT, -1) not in land
            depth = int(self._chance("roots", cell) * 2.3) if faces_camera else 0
            records += [Record(Kind.BLOCK, SOIL, cell, GROUND_HEIGHT - 1 - level) for level in range(depth)]
        return records

    def _props(self):
        # The start door stands beside the first cell, and a runner who misses a turn flies over the two beyond it.
        overshoots = {beside(s.cell, s.arriving, n) for s in self.piece.steps if s.mark in TURNS for n in (1, 2)}
        free = {cell for cell in self.ground - overshoots if cells_apart(cell, (0, 0)) > 2}
        records = []
        for cell in sorted(free):
            code, height = self._pick(LARGE_PROPS, "large", cell)
            fits = square(cell) <= free and not self._hides_road(middle(cell), 0.8, GROUND_HEIGHT + height)
            if fits and self._chance("large", cell) < 0.6:
                free -= square(cell)
                records.append(Record(Kind.DECO, code, middle(cell), GROUND_HEIGHT))
        for cell in sorted(free):
            code, height = self._pick(SMALL_PROPS, "small", cell)
            # Right behind the road, the road would hide the prop.
            is_seen = (cell[0] - 1, cell[1] - 1) not in self.path or height > 1
            if is_seen and self._chance("small", cell) < 0.42 and not self._hides_road(cell, 0.4, GROUND_HEIGHT + height):
                records.append(Record(Kind.DECO, code, cell, GROUND_HEIGHT))
        return records

    def _open_sky(self, clearance):
        land = self.ground | self.path | set(self.piece.walls)
        inner = [cell for cell in self._own_cells() if 2 <= cell[0] <= self.piece.length - 3]
        return [cell for cell in inner if all(cells_apart(middle(cell), other) > clearance for other in land)]

    def _spread(self, candidates, spacing, what):
        chosen = []
        for cell in sorted(candidates, key=lambda cell: self._chance(what, cell)):
            if all(cells_apart(cell, other) >= spacing for other in chosen):
                chosen.append(cell)
        return chosen

    def _islets(self):
        corners = self._spread(self._open_sky(2), 7, "islet")
        return [Record(Kind.DECO, self._pick(ISLETS, cell), middle(cell), -2) for cell in corners]

    def _clouds(self):
        outer = [cell for cell in self._own_cells() if swing(cell) >= 3 and 0 < cell[0] < self.piece.length]
        return [Record(Kind.DECO, self._pick(CLOUDS, cell), cell, -5.5) for cell in self._spread(outer, 6, "cloud")]
