#pragma once
// The tour step of the share panels' gallery page: from the left menu's about page, a long
// press on the version opens it, and its first row shows the community post share panel.

namespace yrk {

class YRKTour;

void registerShareGalleryTourSteps(YRKTour& tour);

}  // namespace yrk
