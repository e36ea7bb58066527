/*
 * Reads the plain field types from data nodes. Vectors, rotations and rectangles share ReadVector,
 * and a value of the wrong kind throws from the node before the field is assigned, so the field
 * keeps what it had.
 */
#include "engine/core/fields.h"

namespace Engine {
namespace {

template <class Vector>
Vector ReadVector(const DataNode& node) {
  // One number fills all axes: 2 reads as (2, 2, 2) for a Vector3.
  if (node.isNumber()) return Vector(node.AsFloat());
  float numbers[Vector::length()];
  // Throws unless the list has exactly one number for each axis.
  node.ReadNumbers(numbers);
  Vector vector;
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = numbers[axis];
  return vector;
}

}  // namespace

void ReadPlain(bool& value, const DataNode& node) { value = node.AsBool(); }
void ReadPlain(float& value, const DataNode& node) { value = node.AsFloat(); }
void ReadPlain(double& value, const DataNode& node) { value = node.AsDouble(); }
void ReadPlain(std::string& value, const DataNode& node) { value = node.AsText(); }
void ReadPlain(Vector2& value, const DataNode& node) { value = ReadVector<Vector2>(node); }
void ReadPlain(Vector3& value, const DataNode& node) { value = ReadVector<Vector3>(node); }
void ReadPlain(Vector4& value, const DataNode& node) { value = ReadVector<Vector4>(node); }
void ReadPlain(Quaternion& value, const DataNode& node) { value = Euler(ReadVector<Vector3>(node)); }

void ReadPlain(Color& value, const DataNode& node) {
  const std::string_view text = node.AsText();
  // Text without a '#' takes the same failure as bad digits, so "FF8000" is refused and "#FF8000"
  // is read.
  const std::optional<Color> color = text.starts_with('#') ? Color::FromHex(text.substr(1)) : std::nullopt;
  if (!color) node.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
  value = *color;
}

void ReadPlain(Rect& value, const DataNode& node) {
  const auto numbers = ReadVector<Vector4>(node);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace Engine
