/*
 * Turns a configured class name into a right panel through one static table that pairs each name
 * with a maker function. Tabbed kinds go through create<T>, drawn kinds are constructed directly,
 * and both lookups below read the same table, so the names listed and the names accepted can't
 * drift apart.
 */
#include "CMMinuteRightPanels.h"

#include <functional>
#include <utility>

#include "CMMinuteRightIndexView.h"
#include "CMMinuteRightStockView.h"

namespace yrk {

namespace CMMinuteRightPanels_detail {

using Maker = std::function<std::shared_ptr<CMBaseMinuteRightView>(const gfx::Rect&)>;

// create<T> runs initPanel after construction. A bare make_shared would give a panel with no strip
// and no content, because the virtual calls that choose these can't reach T's overrides from the
// base constructor.
template <class T>
std::pair<std::string, Maker> tabbed() {
  return {std::string(T::staticClassName()), [](const gfx::Rect& frame) { return CMMinuteRightStockView::create<T>(frame); }};
}

template <class T>
std::pair<std::string, Maker> drawn() {
  return {std::string(T::staticClassName()), [](const gfx::Rect& frame) { return std::make_shared<T>(frame); }};
}

const std::vector<std::pair<std::string, Maker>>& makers() {
  // Built on the first call. A new panel class needs a row here, or its name yields null.
  static const std::vector<std::pair<std::string, Maker>> table = {
      tabbed<CMMinuteRightStockView>(),       tabbed<CMMinuteRightStockLevel1View>(),
      tabbed<CMMinuteRightStockLevel2View>(), tabbed<CMMinuteRightHKLevel2View>(),
      tabbed<CMMinuteRightOnlyMingView>(),    tabbed<CMMinuteRightStockAbroadView>(),
      tabbed<CMMinuteRightStockHKView>(),     tabbed<CMMinuteRightOptionView>(),
      drawn<CMMinuteRightIndexView>(),        drawn<CMMinuteRightIndexAbroadView>(),
      drawn<CMMinuteRightIndexHKView>(),      drawn<CMMinuteRightBIView>(),
      drawn<CMMinuteRightFEView>(),           drawn<CMFuturesRightView>(),
  };
  return table;
}

}  // namespace CMMinuteRightPanels_detail

namespace CMMinuteRightPanels {

std::shared_ptr<CMBaseMinuteRightView> panelWithClassName(const std::string& className, const gfx::Rect& frame) {
  // The match is exact and case-sensitive.
  for (const auto& [name, make] : CMMinuteRightPanels_detail::makers())
    if (name == className) return make(frame);
  return nullptr;
}

const std::vector<std::string>& classNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& entry : CMMinuteRightPanels_detail::makers()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

}  // namespace CMMinuteRightPanels

}  // namespace yrk
