#pragma once
// DodEdarCarouseView: the one-line carousel in the anchor search box of a page's navigation bar
// (setOwnerSearchView). While no live anchor is known it shows the placeholder "搜索主播名"; when
// the push service's home hot data lists anchors it cycles through them, one line "name:topic"
// at a time, each line staying its owner's stay time (ownerPeriod / 1000 s, 3 s for 0) and then
// scrolling up out of the box in 0.5 s as the next one scrolls in, the last followed by the
// first. A single anchor's line stays. Entries without a name or a topic are left out.
//
//  - registerDataNotify (the page comes on screen): subscribes to the home hot data, observes
//    "kGetHomeHotDataNotification" and "kRemoveHomeHotDataNotification", and rebuilds from the
//    kept data when it changed while the page was away (needRefreshOwner).
//  - unRegisterDataNotify (the page leaves the screen): stops observing, cancels the
//    subscription. Steps already scheduled go on.
//  - New data: kept (homeHotData) and the list rebuilt from it alone, cycling from its first
//    anchor at once; removed data (or an error reply): kept, the cycle stops, the placeholder.
// The kept data and the flag are shared by every carousel (DodEdarHomeHot). At most one step is
// pending per carousel and it never holds more than two lines. Main thread.
//
// The subscription goes through a hook (default: the shared WebSocket module) so tests need no
// push connection.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OwnerInfo.h"
#include "UIKit/View.h"

namespace ui {
class Label;
}

namespace yrk {

class YRKWSHomeHotResp;

// The last home hot reply the carousels took, and whether a carousel should rebuild from it when
// it is next registered.
struct DodEdarHomeHot {
  static std::shared_ptr<YRKWSHomeHotResp>& homeHotData();
  static bool& needRefreshOwner();
  // The subscription calls (default: YRKWebSocketModule's subscribeHomeHot / cancelHomeHot).
  static void setSubscription(std::function<void()> subscribe, std::function<void()> cancel);
};

class DodEdarCarouseView : public ui::View {
  FND_CLASS(DodEdarCarouseView)

 public:
  static constexpr char kPlaceholder[] = "搜索主播名";
  static constexpr double kScrollDuration = 0.5;
  static constexpr uint64_t kTextColorID = 521;

  explicit DodEdarCarouseView(const gfx::Rect& frame = {});
  ~DodEdarCarouseView() override;

  virtual void registerDataNotify();
  virtual void unRegisterDataNotify();
  bool isRegistered() const { return !observers_.empty(); }

  void setUpdata();
  void setUpCarouse();
  void scrollToNext();
  void setDefaultText();

  int64_t index() const { return index_; }
  const std::vector<OwnerInfoPtr>& dataList() const { return dataList_; }
  const std::shared_ptr<ui::Label>& curLabel() const { return curLabel_; }
  // The line of an owner.
  static std::string lineOf(const OwnerInfo& owner);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> lineLabel(const std::string& text, double y) const;
  void cancelSteps();
  void scheduleStep(const OwnerInfo& owner);

  int64_t index_ = 0;
  std::vector<OwnerInfoPtr> dataList_;
  std::shared_ptr<ui::Label> curLabel_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
