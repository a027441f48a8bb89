#pragma once
// The strips that UIScrollView+LoadingFunc places above and below a list. They only show a state;
// when a state is entered and when the action handler runs is decided by the scroll helpers.
//
// States of every strip: 0 normal, 1 armed (release to load), 2 loading.
//
//   class                 picture                          0                      1                      2
//   CMPullToRefreshView   arrow "cloudDownArrow.png"       "下拉重新刷新数据..."   "松开立即刷新数据..."   "正在加载数据..."
//   CMUpToLoadingView     arrow "cloudUpArrow.png"         "上拉加载下一页数据..." "松开加载更多数据..."   "正在加载数据..."
//   YRKPullToRefreshView  filling logo, remote captions    "下拉重新刷新数据..."   "松开立即刷新数据..."   "正在加载数据..."
//
// Arrow strips: entering 1 from 0 turns the arrow by pi in 0.25 s, entering 0 turns it back,
// entering 2 resets it at once and shows the busy indicator instead. The logo strip loops its
// logo in state 2 and picks a new caption after entering it.
//
// Layout for a strip of width w and height h: title at (w/3, 8, w/2, h/3), subtitle ("从未刷新"
// until a refresh ended) at (w/3, h/2, w/2, h/3), both system font 12 in theme colour 207;
// arrow 0.8 h high at x = w/7, centred vertically; busy indicator at the arrow's x in the theme's
// indicator style.
//
// A page text set for a state (setLabelTitleText) replaces that state's default unless empty.
// The action handler is dropped when the strip leaves its superview, so a handler that holds its
// page never outlives the list.
//
// Captions of YRKPullToRefreshView: fetched once per run on a high-priority queue from
// "<news configuration server>/wap/data/mobileconfig/remind.json", "data" -> "upPull" (texts);
// the server comes from setCaptionServer, else the user default "NewsConfigServer"; none set,
// nothing is fetched and the default texts stay. Until the list arrives (and when the fetch
// fails) the defaults show. Main thread, except the fetch.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/ActivityIndicator.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"

namespace yrk {

class CMLoadingViewBase;

class CMLoadingViewDelegate {
 public:
  virtual ~CMLoadingViewDelegate() = default;
  virtual void loadingViewWillStatusChangeTo(CMLoadingViewBase& view, int32_t state) {}
  virtual void loadingViewDidStatusChanged(CMLoadingViewBase& view) {}
};

class CMLoadingViewBase : public ui::View {
  FND_CLASS(CMLoadingViewBase)

 public:
  using ActionHandler = std::function<void()>;
  enum State : int32_t { kStateNormal = 0, kStateArmed = 1, kStateLoading = 2 };
  static constexpr uint64_t kTextColorID = 207;
  static constexpr const char* kNeverRefreshed = "从未刷新";
  static constexpr const char* kLoadingText = "正在加载数据...";

  ~CMLoadingViewBase() override;

  bool autoHide() const { return autoHide_; }
  void setAutoHide(bool on) { autoHide_ = on; }
  const std::shared_ptr<ui::Label>& labelTitle() const { return labelTitle_; }
  const std::shared_ptr<ui::Label>& labelSubTitle() const { return labelSubTitle_; }
  std::shared_ptr<CMLoadingViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMLoadingViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::ActivityIndicator>& busyIndicator() const { return busyIndicator_; }
  const ActionHandler& actionHandler() const { return actionHandler_; }
  void setActionHandler(ActionHandler handler) { actionHandler_ = std::move(handler); }
  const std::map<int32_t, std::string>& labelTextMapping() const { return labelTextMapping_; }
  const std::shared_ptr<ui::ImageView>& arrowImgView() const { return arrowImgView_; }

  void setLabelTitleText(const std::string& text, int32_t state);

  int32_t currentState() const { return currentState_; }
  // Tells the delegate, shows the state's look and text, stores the state, tells the delegate.
  void setCurrentState(int32_t state);

  void _doBusy();
  void _notBusy();

  void layoutSubviews() override;
  void willMoveToSuperview(ui::View* newSuperview) override;

 protected:
  explicit CMLoadingViewBase(const gfx::Rect& frame);
  // Builds the labels, the arrow (when set before) and the busy indicator.
  virtual void setupView();
  // The default title of a state.
  virtual std::string defaultText(int32_t state) const = 0;
  // The state's look, before the state is stored.
  virtual void applyState(int32_t from, int32_t to) = 0;
  void setArrowImgView(std::shared_ptr<ui::ImageView> view) { arrowImgView_ = std::move(view); }
  // Arrow strips: turns the arrow for a change from `from` to `to`.
  void turnArrow(int32_t from, int32_t to);

 private:
  bool autoHide_ = false;
  std::shared_ptr<ui::Label> labelTitle_;
  std::shared_ptr<ui::Label> labelSubTitle_;
  std::weak_ptr<CMLoadingViewDelegate> delegate_;
  std::shared_ptr<ui::ActivityIndicator> busyIndicator_;
  ActionHandler actionHandler_;
  std::map<int32_t, std::string> labelTextMapping_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  int32_t currentState_ = kStateNormal;
};

class CMPullToRefreshView : public CMLoadingViewBase {
  FND_CLASS(CMPullToRefreshView)

 public:
  explicit CMPullToRefreshView(const gfx::Rect& frame);

 protected:
  std::string defaultText(int32_t state) const override;
  void applyState(int32_t from, int32_t to) override { turnArrow(from, to); }
};

class CMUpToLoadingView : public CMLoadingViewBase {
  FND_CLASS(CMUpToLoadingView)

 public:
  explicit CMUpToLoadingView(const gfx::Rect& frame);

 protected:
  std::string defaultText(int32_t state) const override;
  void applyState(int32_t from, int32_t to) override { turnArrow(from, to); }
};

// The logo that fills from the left as the user pulls, and loops while loading.
class YRKLimtedAnimationView : public ui::View {
  FND_CLASS(YRKLimtedAnimationView)

 public:
  static constexpr double kSide = 44;
  static constexpr double kCycle = 0.7;

  static std::shared_ptr<YRKLimtedAnimationView> defaultView();
  explicit YRKLimtedAnimationView(const gfx::Rect& frame);

  const std::shared_ptr<ui::ImageView>& arrowView() const { return arrowView_; }
  bool isPlay() const { return fPlay_; }
  float progress() const { return progress_; }
  // Ignored while the loop runs; stores at most 1, widens the filled part to value x width.
  void setProgress(float value);
  void startAnimation();
  // The running cycle completes; no further one starts.
  void endAnimation();

 private:
  void runCycle();

  std::shared_ptr<ui::ImageView> emptyView_;
  std::shared_ptr<ui::ImageView> arrowView_;
  bool fPlay_ = false;
  bool cycling_ = false;
  float progress_ = 0;
};

class YRKPullToRefreshView : public CMLoadingViewBase {
  FND_CLASS(YRKPullToRefreshView)

 public:
  static constexpr const char* kCaptionPath = "/wap/data/mobileconfig/remind.json";
  static constexpr double kFillDistance = 80;

  explicit YRKPullToRefreshView(const gfx::Rect& frame);

  const std::shared_ptr<YRKLimtedAnimationView>& logoView() const { return logoView_; }
  double startOfs() const { return startOfs_; }
  void setStartOfs(double ofs) { startOfs_ = ofs; }
  // startOfs := offset; the logo's progress := |startOfs - |content offset y|| / 80.
  void yrkPTRViewHandleScroll(const ui::ScrollView& scrollView, double offset);
  // Picks a caption for states 0, 1 and 2 (nothing without a caption list).
  void _updateCpt();

  void layoutSubviews() override;

  // --- Captions, process-wide (main thread)
  static void setCaptionServer(std::string baseUrl);
  static std::vector<std::string> captions();
  // Forgets the list and allows another fetch (tests).
  static void resetCaptions();
  // True once the fetch of this run has delivered (or failed).
  static bool captionFetchFinished();

 protected:
  std::string defaultText(int32_t state) const override;
  void applyState(int32_t from, int32_t to) override;

 private:
  static void startCaptionFetch();

  std::shared_ptr<YRKLimtedAnimationView> logoView_;
  double startOfs_ = 0;
};

}  // namespace yrk
