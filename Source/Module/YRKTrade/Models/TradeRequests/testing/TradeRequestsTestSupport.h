#pragma once
// Test support of the trade request helper and its users: what the trade alerts on screen say.
// Included by tests only.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"
#include "UIKit/UITest.h"

namespace yrk::traderequests_test {

// The title and message of every alert shown, front-most first.
inline std::vector<std::string> alertTexts() {
  std::vector<std::string> out;
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
    if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(view)) {
      out.push_back(panel->title());
      out.push_back(panel->message());
    }
  return out;
}

}  // namespace yrk::traderequests_test
