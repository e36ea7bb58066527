"""What the runner meets on a piece, in the order it meets it."""

from piece import END, GAPS, HURDLES, START, TURNS, beside
from records import BUMPER, COIN, GUIDE, HURDLE, LESSON, MARKER, ROAD_CUBE, SPEED_ITEM, TURN_SIGN
from records import Kind, Record, quarter_turns

# Extras as "probability,least distance" and "probability"; a probability of 0 means always.
SURE_COIN, CHANCE_COIN, CHANCE_ITEM = "0.00,0.00", "0.50,12.00", "0.40"
RAISED_COIN_HEIGHT = 0.9

# Bumpers stand only in a run's first piece, which the game sees to.
TURNS_WITH_BUMPERS = 2
TURNS_TAUGHT = 3


def road_records(piece, is_tutorial):
    records, turns = [], 0
    for step in piece.steps:
        turns += step.mark in TURNS
        records += _step_records(step)
        if step.mark in TURNS and (is_tutorial or turns <= TURNS_WITH_BUMPERS):
            records.append(Record(Kind.WALL, BUMPER, step.cell, yaw=quarter_turns(step.arriving)))
    return records + (_lessons(piece) if is_tutorial else [])


def _step_records(step):
    def on_cell(kind, code, height=0, extra=""):
        return Record(kind, code, step.cell, height, quarter_turns(step.leaving), extra)

    mark = step.mark
    if mark in START + END:
        yield on_cell(Kind.GIZMO, MARKER, extra="1" if mark == START else "2")
    # Before its cube, since a continue restores only the records after the checkpoint.
    if mark in TURNS:
        yield on_cell(Kind.TURN, TURN_SIGN, extra="1" if mark == "*" else "0")
    if mark not in GAPS:
        yield Record(Kind.ROAD, ROAD_CUBE, step.cell)
    if mark in HURDLES:
        yield on_cell(Kind.OBSTACLE, HURDLE[mark.lower()])
    if mark in "$?":
        yield on_cell(Kind.COIN, COIN, extra=SURE_COIN if mark == "$" else CHANCE_COIN)
    if mark in "ABC=^":
        yield on_cell(Kind.COIN, COIN, RAISED_COIN_HEIGHT, SURE_COIN)
    if mark == "!":
        yield on_cell(Kind.ITEM, SPEED_ITEM, extra=CHANCE_ITEM)


def _lessons(piece):
    """Each trigger begins where a tap is already right, because the overlay takes the first tap."""

    def lesson(step, ahead, height=0):
        cell = beside(step.cell, step.arriving, ahead)
        return Record(Kind.NONE, LESSON, cell, height, quarter_turns(step.arriving), "0")

    def guide(step, ahead):
        return Record(Kind.NONE, GUIDE, beside(step.cell, step.arriving, ahead), yaw=quarter_turns(step.arriving))

    records = []
    for step in [step for step in piece.steps if step.mark in TURNS][:TURNS_TAUGHT]:
        records += [lesson(step, -0.05), guide(step, 0)]
    for before, step, after in zip(piece.steps, piece.steps[1:], piece.steps[2:]):
        if step.mark in HURDLES:
            records += [lesson(step, -0.75), guide(step, -1)]
        elif step.mark in GAPS and before.mark not in GAPS:
            records += [lesson(step, -0.55), guide(step, -1)]
            if after.mark in GAPS:
                records.append(lesson(step, 0.1, height=1.2))  # too high for a runner who has not jumped
    return records
