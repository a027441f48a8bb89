#pragma once
// OwnerMessageView: the banner that floats over a room's chat list, for an anchor's notice or
// for a chat text sent as barrage (type -1, the compact banner).
//
// Look, for a frame W x H: a black rounded background (radius 10) at the given alpha; the
// anchor's avatar (0, -20, 40, 40) in a white ring, loaded from its address (a white square until
// it arrives) or "default_head.jpg" without one; the text in white, 17 points, at (45, 0, W - 65,
// H - 8) for the compact banner and (10, 25, W - 20, H - 53) otherwise, shown as it came (no
// markup). A notice also has a close button (W - 22, 5, 18, 18), whose tap calls the close
// callback with "关闭", and, when it carries a time stamp (milliseconds since 1970), the
// relative time at (W - 150, H - 25, 140, 20), right aligned.
//
// Relative time (compareCurrentTime, d = the date minus now in seconds): d > -60 "刚刚"; then
// whole minutes m = d / -60: up to 59 "%ld分钟前", up to 1439 "%ld小时前" with m / 60, beyond
// that the date as "MM月dd日 HH:mm" in the device's time zone.
//
// The notice queue is one list for all room pages (addOwnerMessage, getDataArrayItem,
// cleanDataArray): first in, first out, at most kQueueLimit (the oldest goes). Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class OwnerMessageView : public ui::View {
  FND_CLASS(OwnerMessageView)

 public:
  static constexpr size_t kQueueLimit = 10;
  static constexpr int32_t kBarrageType = -1;
  static constexpr char kCloseText[] = "关闭";
  using CloseCB = std::function<void(const std::string&)>;

  OwnerMessageView() = default;
  static std::shared_ptr<OwnerMessageView> initWithFrame(const gfx::Rect& frame, const std::string& message,
                                                         const std::string& userlogo, CloseCB close, double alpha,
                                                         int32_t type, const std::string& publishtime);

  // ---- the queue of notices waiting for the banner
  static void addOwnerMessage(const fnd::Value& notice);
  // A copy of the oldest notice, taken off the queue; null when there is none.
  static fnd::Value getDataArrayItem();
  static void cleanDataArray();
  static size_t queuedCount();

  static std::string compareCurrentTime(double date);

  int32_t type() const { return type_; }
  double date() const { return date_; }
  const std::shared_ptr<ui::View>& messageView() const { return messageView_; }
  const std::shared_ptr<ui::ImageView>& logoImageView() const { return logoImageView_; }
  const std::shared_ptr<ui::Label>& textview() const { return textview_; }
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
  void close();

 private:
  void build(const gfx::Rect& frame, const std::string& message, const std::string& userlogo, double alpha,
             const std::string& publishtime);

  int32_t type_ = 0;
  double date_ = 0;
  CloseCB viewCloseCB_;
  std::shared_ptr<ui::View> messageView_;
  std::shared_ptr<ui::ImageView> logoImageView_;
  std::shared_ptr<ui::Label> textview_, timeLabel_;
  std::shared_ptr<ui::Button> closeButton_;
};

}  // namespace yrk
