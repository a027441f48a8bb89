/*
 * Replaces a polygon item's own points with a copy of the caller's.
 */
#include "YRKDrawingModels.h"

namespace yrk {

void YRKDrwaingPolygonItem::setPolygon(const gfx::Point* points, int count) {
  // Null points also clear the old polygon, whatever the count.
  if (!points || count <= 0) {
    polygon_.clear();
    return;
  }
  polygon_.assign(points, points + count);
}

}  // namespace yrk
