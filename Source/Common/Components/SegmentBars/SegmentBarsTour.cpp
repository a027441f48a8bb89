/*
 * Finds a segment by its exact title and taps it through the walker; when titles repeat, the first
 * one is taken.
 */
#include "SegmentBarsTour.h"

#include <algorithm>

#include "CMSegmentControl.h"
#include "YRKSegmentControl.h"

namespace yrk {

bool tapSegmentTitled(YRKTourWalker& walker, YRKSegmentControl& bar, const std::string& title) {
  for (const auto& item : bar.segmentViews()) {
    const auto& config = item->config();
    // Items without a config are passed over.
    if (config && config->text() == title) return walker.tapView(*item);
  }
  return false;
}

bool tapSegmentTitled(YRKTourWalker& walker, CMSegmentControl& bar, const std::string& title) {
  const auto& titles = bar.sectionTitles();
  const auto at = std::find(titles.begin(), titles.end(), title);
  if (at == titles.end()) return false;
  // A region from x 100 with width 60 is tapped at x 130, in the bar's own coordinates.
  const gfx::Rect region = bar.segmentRegionAtIndex(at - titles.begin());
  return walker.driver().tapAt(bar, {region.x() + region.width() / 2, region.y() + region.height() / 2});
}

}  // namespace yrk
