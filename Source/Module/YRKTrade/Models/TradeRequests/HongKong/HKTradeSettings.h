#pragma once
// HKTradeSettings: the Hong Kong broker account's two settings, kept in the standard user defaults
// as the dictionary "WTHKTradeSeting":
//   "riseAndFallColorStyle"     "0" rises red, falls green; "1" rises green, falls red
//   "whetherOrderConfirmation"  "1" orders and cancellations are confirmed first; "0" not
// Both values are decimal texts. Without the dictionary every reader takes style 0 with
// confirmation on; with it, a missing entry reads 0 and off. The order and cancellation pages
// read it each time they come on screen; the settings page writes every change at once.

#include <cstdint>

namespace yrk {

class HKTradeSettings {
 public:
  static constexpr char kDefaultsKey[] = "WTHKTradeSeting";
  static constexpr char kStyleKey[] = "riseAndFallColorStyle";
  static constexpr char kConfirmationKey[] = "whetherOrderConfirmation";

  struct Values {
    int64_t riseAndFallColorStyle = 0;
    bool whetherOrderConfirmation = true;
  };

  // The stored settings (the defaults above when none are stored).
  static Values read();
  // The stored settings, storing {"0", "1"} first when none are.
  static Values readWritingDefaults();
  // One entry of the stored dictionary changed (the dictionary made when missing).
  static void writeStyle(int64_t style);
  static void writeConfirmation(bool on);
};

}  // namespace yrk
