#pragma once
// The news tab's segment selection (setNewsSegmentSelectIndex:) as the root tab bar reaches it:
// the root lies below the news module and knows its page only by this interface.

#include <cstdint>

namespace yrk {

class NewsSegmentSelecting {
 public:
  virtual ~NewsSegmentSelecting() = default;
  virtual void setNewsSegmentSelectIndex(int64_t index) = 0;
};

}  // namespace yrk
