#pragma once
// DodEdarScrollView: the anchor's show links rotating in a small slot of the room's tool bar.
// A paging strip of the links' images; each stays for its own `time` seconds, then the strip
// slides to the next; after the last it slides (0.3 s) onto a copy of the first and jumps back
// to the real first without a visible jump. A drag pauses the rotation; letting go snaps to the
// nearer page and starts the time of that page again. A tap reports the link shown to the
// delegate (the first one while the copy shows). One link shows still; none leaves it empty.
// Main thread; the steps are delayed calls on the main queue.

#include <functional>
#include <memory>
#include <vector>

#include "IMResponseMessages.h"
#include "UIKit/ImageView.h"
#include "UIKit/ScrollView.h"

namespace yrk {

class DodEdarScrollView : public ui::View, public ui::ScrollViewDelegate {
  FND_CLASS(DodEdarScrollView)

 public:
  static constexpr int64_t kImageTagBase = 100;
  static constexpr double kWrapSlide = 0.3;
  // What a tap reports; empty: the delegate does not answer taps.
  using SelectCarouse = std::function<void(const IMShowLink&)>;

  static std::shared_ptr<DodEdarScrollView> initWithFrame(const gfx::Rect& frame, std::vector<IMShowLink> data,
                                                          SelectCarouse delegate);
  explicit DodEdarScrollView(const gfx::Rect& frame = {});
  ~DodEdarScrollView() override;

  void resetData(std::vector<IMShowLink> data);
  void startTimer();
  void removeTimer();
  void nextImage();
  void tapAction();
  void setDelegate(SelectCarouse delegate) { delegate_ = std::move(delegate); }

  const std::vector<IMShowLink>& data() const { return data_; }
  const std::shared_ptr<ui::ScrollView>& scrollview() const { return scrollview_; }
  // The page shown: (w / 2 + x) / w, whole.
  size_t currentPage() const;
  // The link of the page shown (the first past the last).
  const IMShowLink* currentItem() const;
  bool stepScheduled() const { return static_cast<bool>(step_); }

  void scrollViewWillBeginDragging(ui::ScrollView&) override;
  void scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView&) override;

 private:
  void build();
  void schedule(double seconds);
  void snap();
  void load(size_t view, size_t item);

  std::vector<IMShowLink> data_;
  std::shared_ptr<ui::ScrollView> scrollview_;
  SelectCarouse delegate_;
  std::shared_ptr<bool> step_;  // the scheduled step; reset cancels it
};

}  // namespace yrk
