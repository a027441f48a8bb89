#pragma once
// YRKIntroduceWindow: a one-time guide overlay over the key window. A half-transparent black
// layer covers the window but for the cut-outs around the controls being explained; the user
// taps through a sequence of pictures, each in its own frame (window coordinates). A guide is
// known by a numeric key; once its last picture is tapped away the standard user defaults hold
// true under "YRK_Mask_<key>" and the guide never shows again (ending it early with endInroduce
// records nothing, so it comes back).
//
// Signs: with nextSign every picture but the last shows "introduce_next" at the bottom right
// (x screen width − 75, y screen height − 150, 66 x 45); with endSign the last shows
// "introduce_end" centred near the bottom (y screen height − 110, 95 x 64); without endSign the
// last picture shows no sign.
//
// An overlay on screen carries the tag 2155533487; the class operations find it in the key
// window by it. A guide whose pictures and frames differ in number (or are none) calls its
// completion at once and leaves nothing on screen, unrecorded.
//
// Guide keys of the home page: 0 the swipe guide (startHomeViewIntroduce), 1 the left-menu
// button guide. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Image.h"
#include "Graphics/Path.h"
#include "UIKit/ImageView.h"
#include "UIKit/View.h"

namespace yrk {

class YRKIntroduceWindow : public ui::View {
  FND_CLASS(YRKIntroduceWindow)

 public:
  using Complete = std::function<void()>;
  static constexpr int64_t kOverlayTag = 2155533487;
  static constexpr uint64_t kHomeSwipeGuide = 0;
  static constexpr uint64_t kHomeLeftMenuGuide = 1;

  explicit YRKIntroduceWindow(const gfx::Rect& frame);

  // --- Class operations
  // Shows the guide unless its key holds a value in the user defaults.
  static void startInroduceWithPics(std::vector<gfx::Image> pics, std::vector<gfx::Rect> frames,
                                    std::vector<gfx::Path> paths, uint64_t introduceKey, Complete complete,
                                    bool nextSign, bool endSign);
  static void endInroduce();
  static bool isIntroduceWindowShow();
  static void addCompleteAcrion(Complete complete);
  static bool maskShouldShowWithType(uint64_t key);
  static void maskHasShowWithType(uint64_t key);
  // The user-defaults key of a guide: "YRK_Mask_<key>".
  static std::string maskDefaultsKey(uint64_t key);
  static void startHomeViewIntroduce(Complete complete = nullptr);
  // Guide 1, only while the visible page is the home page: a cut-out around its left menu
  // button with an arrow under it.
  static void startHomeCenterIntroduce(Complete complete);
  // The minute-line guides show nothing.
  static void startMinuteViewIntroduce() {}
  static void startMinuteViewIntroduce(Complete) {}
  static void startMinute5TimesViewIntroduce() {}

  // --- The overlay on screen
  void handleIntoduceTap();
  void addIntroduceImageAtIndex(int64_t index);
  int64_t curIndex() const { return curIndex_; }
  uint64_t maskType() const { return maskType_; }
  bool nextSign() const { return nextSign_; }
  bool endSign() const { return endSign_; }
  const std::shared_ptr<ui::ImageView>& introduceImageView() const { return introduceImageView_; }
  const std::shared_ptr<ui::ImageView>& introduceSignImgeView() const { return introduceSignImgeView_; }

 private:
  static std::shared_ptr<YRKIntroduceWindow> shownOverlay();
  // Builds the dark layer, the picture views and the tap; false (overlay gone, completion
  // called) when the pictures and frames do not pair up.
  bool render();

  bool nextSign_ = false;
  bool endSign_ = false;
  uint64_t maskType_ = 0;
  std::vector<gfx::Image> introducePicArray_;
  std::vector<gfx::Rect> introduceFrameArray_;
  std::vector<gfx::Path> overLayerPathArray_;
  Complete complete_;
  int64_t curIndex_ = 0;
  std::shared_ptr<ui::ImageView> introduceImageView_;
  std::shared_ptr<ui::ImageView> introduceSignImgeView_;
};

}  // namespace yrk
