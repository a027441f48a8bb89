#pragma once
// ui::Transaction: groups layer changes, as the platform's layer transactions.
//
//   ui::Transaction::begin();
//   ui::Transaction::setDisableActions(true);   // no implicit animations for these changes
//   layer->setPosition({10, 10});
//   ui::Transaction::commit();
//
// Settings are looked up from the innermost open transaction outwards, else the defaults (actions
// enabled, 0.25 s, no timing function). Setting a value with no transaction open opens an
// implicit one, which the main run loop commits at the end of the current turn (so the setting
// holds for the rest of this turn). A completion block runs once every animation added after it
// was set, while this transaction (or one inside it) was open, has stopped and the transaction
// was committed; without such animations it runs on the next turn after the commit.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "UIKit/Animation.h"

namespace ui {

class Transaction {
 public:
  static void begin();
  // Closes the innermost explicit transaction; an unmatched commit is reported and ignored.
  static void commit();
  // Number of open transactions (the implicit one included).
  static size_t depth();

  static bool disableActions();
  static void setDisableActions(bool disable);
  static double animationDuration();
  static void setAnimationDuration(double seconds);
  static std::optional<TimingFunction> animationTimingFunction();
  static void setAnimationTimingFunction(std::optional<TimingFunction> f);
  static void setCompletionBlock(std::function<void()> block);

  // The completion groups of the open transactions (for Layer::addAnimation).
  static std::vector<std::shared_ptr<detail::CompletionGroup>> openCompletionGroups();
};

}  // namespace ui
