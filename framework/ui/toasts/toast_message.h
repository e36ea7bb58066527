#pragma once

#include "engine/core/callback.h"
#include "engine/ui/text/label.h"

namespace Orvane {

// The base of toast templates. A subclass presents the message, and calls End when it is done.
class ToastMessage : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<ToastMessage>& fields);

  bool isEnded() const { return isEnded_; }

  virtual void SetMessage(std::string_view message) { lblMessage->setText(message); }
  virtual void Show(Engine::Callback<> onEnded);
  // Nobody hears of its end any more.
  virtual void Stop() { onEnded_ = {}; }

  Engine::Ref<Engine::Label> lblMessage;
  float height = 100;  // how far older toasts move down to make room for it

 protected:
  void End();

 private:
  bool isEnded_ = false;
  Engine::Callback<> onEnded_;
};

}  // namespace Orvane
