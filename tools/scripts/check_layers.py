#!/usr/bin/env python3
"""Fails when a file includes a layer above its own, or a platform library outside the engine."""

import re
import sys
from pathlib import Path

# Bottom to top.
LAYERS = [
    "engine/core/",
    "engine/",
    "framework/foundation/",
    "framework/state/",
    "framework/ui/",
    "framework/services/",
    "game/core/",
    "game/screens/",
    "app/",
]

# The only calls against that order, as (.cpp file, header) by file name.
UPWARD_CALLS = {
    ("file_access.cpp", "analytic_control.h"),  # file access reports its failures
    ("ui_span.cpp", "iap_control.h"),  # the spacer waits for the purchase service
    ("ui_navigation_controller.cpp", "social_control.h"),  # a scene change forgets the sign-in handlers
    ("item_coin.cpp", "widget_hud_coin_plus.h"),  # a coin starts its pop-up
}

PLATFORM_HEADER = re.compile(r"SDL|GLES|EGL/|curl/|sqlite3|libav|libsw")
INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer_of(path):
    return next((rank for rank, folder in enumerate(LAYERS) if path.startswith(folder)), None)


def fault_in(source, header):
    if PLATFORM_HEADER.match(header) and not source.startswith("engine/"):
        return "platform libraries belong inside engine/"
    if header.startswith(("tools/", "tests/")):
        return "the game must not depend on tools or tests"
    rank = layer_of(header)
    if rank is not None and rank > layer_of(source) and (Path(source).name, Path(header).name) not in UPWARD_CALLS:
        return f"{LAYERS[rank]} lies above {LAYERS[layer_of(source)]}"
    return None


def main():
    root = Path(__file__).resolve().parents[2]
    faults = 0
    for path in sorted({path for folder in LAYERS for path in (root / folder).rglob("*")}):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (fault := fault_in(source, include[1])):
                print(f"{source}:{number}: includes {include[1]}: {fault}", file=sys.stderr)
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
