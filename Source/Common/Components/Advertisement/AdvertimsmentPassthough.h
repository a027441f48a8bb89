#pragma once
// AdvertimsmentPassthough: what an advertisement view talks to for every event of its delegate
// protocol. It either forwards the events to the host's delegate without keeping it alive (and
// safely once it is gone), or, for views made with blocks, answers them with the blocks and a
// frame given at creation. The view never holds the host's delegate itself.
//
// Every operation, under the pass-through's lock:
//  1. a pass-through whose delegate is gone does nothing (operations with a result answer
//     false);
//  2. when the delegate answers the operation it gets it with the same arguments, and that is
//     all;
//  3. otherwise the fallback: did show gives the view `viewFrame` (when not empty) and lets it
//     size itself to fit, then calls `show`; did hide calls `hide`; the download notice calls
//     `recive`; did click calls `click`; carousel calls `carousel` (each only when set);
//     operations with a result answer false; the rest do nothing.
//
// The lock and the strong reference taken for the call make a forwarded call and the
// delegate's destruction exclusive: a delegate that goes during a call goes after it.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "AdvertisementViewDelegate.h"
#include "Foundation/Object.h"
#include "Graphics/Geometry.h"

namespace yrk {

class AdvertimsmentPassthough : public fnd::Object, public AdvertisementViewDelegate {
  FND_CLASS(AdvertimsmentPassthough)

 public:
  using ViewBlock = std::function<void(AdvertisementView& view)>;
  using CarouselBlock = std::function<void(AdvertisementView& view, int64_t index)>;

  // Without delegate, for blocks.
  AdvertimsmentPassthough() = default;
  explicit AdvertimsmentPassthough(const std::shared_ptr<AdvertisementViewDelegate>& delegate);

  // Whether the wrapped delegate has been destroyed.
  bool delegateDelloced() const;

  void AdvertisementViewWillShow(AdvertisementView& view) override;
  void AdvertisementViewDidShow(AdvertisementView& view) override;
  void AdvertisementViewWillHide(AdvertisementView& view) override;
  void AdvertisementViewDidHide(AdvertisementView& view) override;
  void AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView& view) override;
  void AdvertisementViewSelectedAtIndex(AdvertisementView& view, int32_t index) override;
  void AdvertisementViewDidClick(AdvertisementView& view) override;
  bool AdvertisementViewViewForItemViewAtIndex(AdvertisementView& view, ui::View& itemView, int32_t index) override;
  bool AdvertisementViewIsForbidPreView(AdvertisementView& view) override;
  void AdvertisementViewClickCloseBtn(AdvertisementView& view) override;
  void AdvertisementViewCarousel(AdvertisementView& view, int64_t index) override;

  void setShow(ViewBlock block) { show_ = std::move(block); }
  void setHide(ViewBlock block) { hide_ = std::move(block); }
  void setClick(ViewBlock block) { click_ = std::move(block); }
  void setRecive(ViewBlock block) { recive_ = std::move(block); }
  void setCarousel(CarouselBlock block) { carousel_ = std::move(block); }
  const gfx::Rect& viewFrame() const { return viewFrame_; }
  void setViewFrame(const gfx::Rect& frame) { viewFrame_ = frame; }

 private:
  enum class Reach { Gone, Answered, NotAnswered };
  // Calls `call` on the delegate under the lock; tells whether it answered.
  template <class Call>
  Reach forward(Call&& call);

  std::recursive_mutex mutex_;
  bool hadDelegate_ = false;
  std::weak_ptr<AdvertisementViewDelegate> delegate_;
  ViewBlock show_, hide_, click_, recive_;
  CarouselBlock carousel_;
  gfx::Rect viewFrame_;
};

}  // namespace yrk
