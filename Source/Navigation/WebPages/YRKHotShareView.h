#pragma once
// YRKHotShareView: the share panel of the live rooms. A YRKShareView stripped of its white
// panel, second row and cancel bar: RGB (18, 26, 42) at alpha 0.7 behind three 60 x 82 channels
// directly on the view at y 20, spaced a = (screen width - 180) / 6 (the first at a, each next
// 2a after the previous one's right edge): 2000 "分享到微信", 2001 "微信朋友圈", 2009
// "分享到股友圈" (no Weibo), with the base panel's pictures and caption frames in white. A tap
// goes to the delegate's onShareButtons as on the base panel; the host sets the frame (the live
// room: full width, 130 high) and may set another background. Main thread.

#include "YRKShareView.h"

namespace yrk {

class YRKHotShareView : public YRKShareView {
  FND_CLASS(YRKHotShareView)

 public:
  YRKHotShareView();
};

}  // namespace yrk
