#pragma once
// AdvertisementViewDelegate: what an advertisement view tells its host. Every operation is
// optional. Whether a delegate "answers" an operation matters (a pass-through falls back to its
// blocks when it does not): an operation the delegate does not override counts as unanswered.
//
//   AdvertisementViewWillShow / DidShow       before it shows itself / after (animation started)
//   AdvertisementViewWillHide / DidHide       before it hides / after (or once it began to)
//   AdvertisementViewDidReciveDownLoadFinishNotify   the slot's data or pictures were renewed
//   AdvertisementViewSelectedAtIndex          an advertisement without link was tapped
//   AdvertisementViewDidClick                 after every handled tap on an advertisement
//   AdvertisementViewViewForItemViewAtIndex   before a page is filled; true: the host filled it
//   AdvertisementViewIsForbidPreView          before the preview picture is pulled down; true
//                                             cancels it
//   AdvertisementViewClickCloseBtn            the close area was tapped
//   AdvertisementViewCarousel                 the page shown changed

#include <cstdint>

namespace ui {
class View;
}

namespace yrk {

class AdvertisementView;

class AdvertisementViewDelegate {
 public:
  virtual ~AdvertisementViewDelegate() = default;

  virtual void AdvertisementViewWillShow(AdvertisementView& view) { notAnswered(); }
  virtual void AdvertisementViewDidShow(AdvertisementView& view) { notAnswered(); }
  virtual void AdvertisementViewWillHide(AdvertisementView& view) { notAnswered(); }
  virtual void AdvertisementViewDidHide(AdvertisementView& view) { notAnswered(); }
  virtual void AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView& view) { notAnswered(); }
  virtual void AdvertisementViewSelectedAtIndex(AdvertisementView& view, int32_t index) { notAnswered(); }
  virtual void AdvertisementViewDidClick(AdvertisementView& view) { notAnswered(); }
  virtual bool AdvertisementViewViewForItemViewAtIndex(AdvertisementView& view, ui::View& itemView, int32_t index) {
    notAnswered();
    return false;
  }
  virtual bool AdvertisementViewIsForbidPreView(AdvertisementView& view) {
    notAnswered();
    return false;
  }
  virtual void AdvertisementViewClickCloseBtn(AdvertisementView& view) { notAnswered(); }
  virtual void AdvertisementViewCarousel(AdvertisementView& view, int64_t index) { notAnswered(); }

  // For the pass-through: clears the mark, and reads whether the last call reached a default.
  static void resetAnswered();
  static bool wasAnswered();

 protected:
  static void notAnswered();
};

}  // namespace yrk
