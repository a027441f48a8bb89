#pragma once
// The tour step of the share panels' gallery page: from the left menu's settings, the about
// page; a long press on its version opens the gallery, and its first row shows the community post share panel.

namespace yrk {

class YRKTour;

void registerShareGalleryTourSteps(YRKTour& tour);

}  // namespace yrk
