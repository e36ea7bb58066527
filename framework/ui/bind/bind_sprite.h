#pragma once

#include <optional>

#include "engine/ui/widgets/image.h"
#include "framework/state/binding/data_setter.h"

namespace Orvane {

// Has a cell choose an image's sprite. The sprite stays when the atlas lacks the name.
class BindSprite : public DataSetter<std::string> {
 public:
  static void Describe(Engine::Fields<BindSprite>& fields);

  // Nothing when the format needs a whole number and `id` is none.
  std::optional<std::string> GetSpriteName(const std::string& id, std::string_view nameFormat) const;
  std::string GetSpriteName(int id, std::string_view nameFormat) const {
    return *GetSpriteName(std::to_string(id), nameFormat);
  }

  Engine::Ref<Engine::Image> sprite;
  std::string format;     // or the "@" key of one; when empty, the value is the name
  bool isNumeric = true;  // the format gets the value as a number, as "Medal{0:00}" needs it
  bool pixelPerfect = false;

 protected:
  void OnValueChanged(const std::string& id) override;

 private:
  std::string spriteName_;
};

}  // namespace Orvane
