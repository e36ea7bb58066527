#pragma once

#include "engine/render/mesh.h"
#include "engine/render/model/shapes.h"

namespace Engine {

// Adds the faces of a solid to a mesh, placed, coloured and with their normals.
void AddSolid(Mesh& mesh, const Solid& solid, std::span<const Face> faces, const Matrix4& placement);

}  // namespace Engine
