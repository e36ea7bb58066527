"""The records of a piece file, and their text."""

from dataclasses import dataclass
from enum import IntEnum

from piece import UP


class Kind(IntEnum):
    NONE, GIZMO, ROAD, BLOCK, TURN, WALL, OBSTACLE, COIN, ITEM, DECO = range(10)


ROAD_CUBE, SOIL, WALL_CUBE = "!4:1", "!1:1", "!1:2"
GROUND = ("!2:1", "!2:2")
HURDLE = {"a": "d", "b": "e", "c": "f"}
COIN, SPEED_ITEM, TURN_SIGN, BUMPER, MARKER, LESSON, GUIDE = "ghnopqr"


def quarter_turns(direction):
    """The yaw that faces a direction; at yaw 0 a model faces -Z."""
    return 1 if direction == UP else 2


@dataclass
class Record:
    kind: Kind
    code: str
    cell: tuple
    height: float = 0
    yaw: int = 0
    extra: str = ""

    @property
    def is_cube(self):
        return self.kind in (Kind.ROAD, Kind.BLOCK)

    @property
    def place(self):
        return *self.cell, self.height

    def __str__(self):
        position = ",".join(f"{value + 0:g}" if value else "0" for value in (-self.cell[0], self.height, self.cell[1]))
        return "@" + "|".join([str(self.kind.value), self.code, position, str(self.yaw)] + [self.extra] * bool(self.extra))


def with_visible_faces(records):
    """Gives each cube the letters of the faces that no neighbour covers, and drops the cubes that have none."""
    cubes = {record.place for record in records if record.is_cube}
    for record in records:
        if record.is_cube:
            up, right, height = record.place
            neighbours = {"T": (up, right, height + 1), "L": (up - 1, right, height), "F": (up, right - 1, height)}
            record.extra = "".join(face for face, place in neighbours.items() if place not in cubes)
    return [record for record in records if record.extra or not record.is_cube]


def piece_text(records):
    """Records run by falling x, and otherwise stay in the order given. Fields are not trimmed: no line breaks."""
    return "".join(map(str, sorted(with_visible_faces(records), key=lambda record: record.cell[0])))
