#pragma once
// The segment bars for the program's tour (YRKTour.h): they draw their titles themselves, so a
// step finds a segment by its title here and taps it where a finger would (the segment's item, or
// the middle of its region).

#include <string>

#include "YRKTour.h"

namespace yrk {

class CMSegmentControl;
class YRKSegmentControl;

// False when the bar has no shown segment of that title or the tap went elsewhere.
bool tapSegmentTitled(YRKTourWalker& walker, YRKSegmentControl& bar, const std::string& title);
bool tapSegmentTitled(YRKTourWalker& walker, CMSegmentControl& bar, const std::string& title);

}  // namespace yrk
