#pragma once

#include "game/core/objects/map_object_base.h"

// A cube of the road or the scenery. Its extra lists the faces to show: "T" (top), "L" (+X) and "F" (-Z).
class MapBlock : public MapObjectBase, public ISerializableMapObject {
 public:
  static void Describe(Engine::Fields<MapBlock>& fields) {
    fields.Add("faceT", &MapBlock::faceT).Add("faceL", &MapBlock::faceL);
    fields.Add("faceF", &MapBlock::faceF).Add("faceB", &MapBlock::faceB);
  }

  std::string GetSerializedData() const override {
    std::string faces;
    for (const auto& [letter, face] : {std::pair('T', faceT), std::pair('L', faceL), std::pair('F', faceF)}) {
      if (face && face->activeSelf()) faces += letter;
    }
    return faces;
  }

  void ApplySerializedData(std::string_view data) override {
    Show(faceT, data.find('T') != data.npos);
    Show(faceL, data.find('L') != data.npos);
    Show(faceF, data.find('F') != data.npos);
  }

  Engine::Ref<Engine::SceneObject> faceT, faceL, faceF, faceB;
};
