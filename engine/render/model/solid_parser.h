#pragma once

#include "engine/render/model/model.h"
#include "engine/render/model/solid.h"

namespace Engine {

// "#RRGGBB", "#RRGGBBAA" or a name, darkened by "*0.8" or lightened by "*1.2". Faults throw DataError at `place`.
Color ParseModelColor(std::string_view text, const Palette& palette, const DataNode& place);

// Reads a line such as "box 1 0.5 1 on 0 0 0 bevel 0.1 wood". Faults throw DataError.
Solid ParseSolid(const DataNode& line, const Palette& palette, const Finish& inherited);

}  // namespace Engine
