#pragma once
// The tour step of the pull-to-refresh developer page. No menu opens it; the walk makes it by its
// class name, as a developer does, pushes it on the shown navigation controller and pulls its list.

namespace yrk {

class YRKTour;

void registerIntroductionTourSteps(YRKTour& tour);

}  // namespace yrk
