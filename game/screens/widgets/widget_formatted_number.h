#pragma once

#include "engine/ui/text/label.h"
#include "framework/foundation/numbers/big_integer.h"

// Shows a number of any size, with a magnitude suffix once it is large.
class WidgetFormattedNumber : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<WidgetFormattedNumber>& fields);

  void Init(const Orvane::BigInteger& amount) { Set(amount); }
  void Set(const Orvane::BigInteger& amount);
  const Orvane::BigInteger& amount() const { return amount_; }

 private:
  Engine::Ref<Engine::Label> lblAmount;
  std::string template_;  // optional; a format whose one argument is the number's text

  Orvane::BigInteger amount_;
};
