#pragma once

// How a price is paid: `ad` by watching rewarded videos, `cash` through the store.
enum class MoneyType { none, ad, cash, coin };

struct Money {
  static const Money NOT_AVAILABLE;
  static const Money DEFAULT_PRICE_AD;
  static const Money DEFAULT_PRICE_CASH;
  static const Money DEFAULT_PRICE_COIN;

  bool operator==(const Money&) const = default;

  MoneyType type = MoneyType::none;
  int amount = 0;
};

inline constexpr Money Money::NOT_AVAILABLE{MoneyType::none, 0};
inline constexpr Money Money::DEFAULT_PRICE_AD{MoneyType::ad, 0};
inline constexpr Money Money::DEFAULT_PRICE_CASH{MoneyType::cash, 0};
inline constexpr Money Money::DEFAULT_PRICE_COIN{MoneyType::coin, 0};
