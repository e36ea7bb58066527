"""Grows a floating island around a piece's road. The piece's id seeds it, so it is the same in every build."""

import math
import zlib

from piece import GAPS, RIGHT, TURNS, UP, WIDEST_SWING, beside
from records import GROUND, SOIL, WALL_CUBE, Kind, Record

GROUND_HEIGHT, ISLET_HEIGHT, CLOUD_HEIGHT = -1, -2, -3.5
# The height of each prop, by its code. The large ones cover 2x2 cells: a landmark, a pool, a house and a grove.
LARGE_PROPS = {"!6:5": 2.6, "!6:6": 0.9, "!6:7": 1.7, "!6:8": 2.1}
SMALL_PROPS = {"!5:1": 2, "!3:1": 1.2, "!6:1": 0.7, "!6:2": 0.7, "!6:3": 0.7, "!6:4": 0.7}
TREE = "!5:1"
ISLETS = ["!6:9", "!6:10"]
CLOUDS = "abc"


def square(corner):
    return {(corner[0] + up, corner[1] + right) for up in (0, 1) for right in (0, 1)}


def middle(corner):
    return corner[0] + 0.5, corner[1] + 0.5


def sides(cell):
    return {beside(cell, way, sign) for way in (UP, RIGHT) for sign in (1, -1)}


def cells_apart(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


def swing(cell):
    return abs(cell[0] - cell[1])


def seen_at(point, height):
    """The point at the road's level that lines up with this one, for a camera that looks down at 45 degrees."""
    return tuple(coordinate + height / math.sqrt(2) for coordinate in point)


class Island:
    def __init__(self, piece):
        self.piece = piece
        self.path = {step.cell for step in piece.steps}
        # The next piece's road may run anywhere beyond the end.
        beyond = range(piece.length, piece.length + 4)
        self.to_keep_in_view = self.path | {(up, right) for up in beyond for right in beyond}
        self.room = set(self._own_cells()) - self.path - set(piece.walls) - self._chasms()
        self.kept_bare = self._cells_kept_bare()
        self.plots = self._lay_out_plots()
        self.built_on = {cell for corner in self.plots for cell in square(corner)}
        self.ground = self._grow_ground()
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

    def _distance_to_road(self, point):
        return min(math.dist(point, road) for road in self.path)

    def _chasms(self):
        """A gap in the road cuts through the whole island, so that it reads at once."""
        gaps = [step for step in self.piece.steps if step.mark in GAPS]
        return {beside(gap.cell, RIGHT if gap.leaving == UP else UP, across) for gap in gaps for across in range(-3, 4)}

    def _cells_kept_bare(self):
        by_the_door = {cell for cell in self.room if cells_apart(cell, (0, 0)) <= 1}
        missed_turns = {beside(s.cell, s.arriving, n) for s in self.piece.steps if s.mark in TURNS for n in (1, 2)}
        # There a prop would peer over the road's edge and seem to stand in the way.
        behind_the_road = {cell for road in self.path for cell in square(road)}
        return by_the_door | missed_turns | behind_the_road

    def _grow_ground(self):
        def is_ashore(cell):
            # One draw for every 3x3 patch gives the shore bays and headlands rather than a frayed edge.
            return self._distance_to_road(cell) <= 0.5 + 1.75 * self._chance("shore", cell[0] // 3, cell[1] // 3)

        approaches = {cell for up, right in self.built_on for cell in square((up - 1, right - 1))} & self.kept_bare
        ground = {cell for cell in self.room if is_ashore(cell) or cell in approaches} | self.built_on
        return {cell for cell in ground if len(sides(cell) & (ground | self.path)) >= 2}

    def _least_seen(self, codes, cell, placed):
        """Of these props, the one whose nearest twin stands furthest away."""

        def novelty(code):
            twins = [math.dist(cell, other) for other in placed if placed[other] == code]
            return min(twins, default=math.inf), self._chance("prop", code, cell)

        return max(codes, key=novelty, default=None)

    def _fitting(self, props, centre, radius):
        return [code for code, height in props.items() if not self._hides_road(centre, radius, GROUND_HEIGHT + height)]

    def _lay_out_plots(self):
        """The large props by the corners of their plots, which lie close to the road and within the camera's view."""
        free, plots = self.room - self.kept_bare, {}
        corners = [c for c in free if square(c) <= free and swing(c) <= 3 and self._distance_to_road(middle(c)) < 2.6]
        # Roomy places come first, as only they take the tall props.
        fitting = {corner: self._fitting(LARGE_PROPS, middle(corner), 0.7) for corner in corners}
        for corner in sorted(corners, key=lambda c: (-len(fitting[c]), self._chance("plot", c), c)):
            near = {plots[other] for other in plots if cells_apart(corner, other) < 8}
            code = self._least_seen([code for code in fitting[corner] if code not in near], corner, plots)
            if code and all(cells_apart(corner, other) >= 4 for other in plots):
                plots[corner] = code
        return plots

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
        stack = ((WALL_CUBE, 1), (SOIL, 0))
        return [Record(Kind.BLOCK, code, cell, height) for cell in self.piece.walls for code, height in stack]

    def _land(self):
        records = [Record(Kind.BLOCK, GROUND[sum(cell) % 2], cell, GROUND_HEIGHT) for cell in sorted(self.ground)]
        records += [Record(Kind.BLOCK, SOIL, cell, GROUND_HEIGHT) for cell in sorted(self.soil)]
        land = self.ground | self.soil
        for cell in sorted(self.ground):
            faces_camera = beside(cell, UP, -1) not in land or beside(cell, RIGHT, -1) not in land
            if faces_camera and self._chance("roots", cell) < 0.45:
                records.append(Record(Kind.BLOCK, SOIL, cell, GROUND_HEIGHT - 1))
        return records

    def _props(self):
        small = {}
        for cell in sorted(self.ground - self.built_on - self.kept_bare):
            codes = self._fitting(SMALL_PROPS, cell, 0.4)
            neighbours = [small[other] for other in small if cells_apart(cell, other) <= 1]
            codes = [code for code in codes if code not in neighbours]
            if codes and self._chance("small", cell) < 0.9 - 0.3 * len(neighbours):
                is_wooded = TREE in codes and self._chance("wood", cell) < 0.3
                small[cell] = TREE if is_wooded else self._least_seen(codes, cell, small)
        places = small | {middle(corner): code for corner, code in self.plots.items()}
        return [Record(Kind.DECO, code, place, GROUND_HEIGHT) for place, code in places.items()]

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
        corners = sorted(self._spread(self._open_sky(2), 7, "islet"))
        return [Record(Kind.DECO, ISLETS[n % 2], middle(cell), ISLET_HEIGHT) for n, cell in enumerate(corners)]

    def _clouds(self):
        """Whatever lies deeper or further out comes into view sooner, and needs a longer window of objects."""
        taken = [record.cell for record in self._islets()]
        clear = [cell for cell in self._open_sky(1) if all(cells_apart(cell, islet) > 2 for islet in taken)]
        # Seen at the road's edge or through a gap, a cloud could be taken for somewhere to land.
        clear = [cell for cell in clear if self._distance_to_road(seen_at(middle(cell), CLOUD_HEIGHT)) > 2]
        corners = self._spread(clear, 5, "cloud")
        return [Record(Kind.DECO, self._pick(CLOUDS, cell), middle(cell), CLOUD_HEIGHT) for cell in corners]
