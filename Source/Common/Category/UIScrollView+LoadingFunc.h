#pragma once
// UIScrollView+LoadingFunc: pull-to-refresh, load-more and the pull-down advertisement strip for
// any scroll view. The page stays the scroll view's delegate: it adds the strips, forwards three
// delegate events (didScroll, willEndDragging, didEndDragging), runs its request from the action
// handler and calls an end operation when the answer arrived. Nothing here observes the view.
//
// Values kept with the scroll view (associated values; the strips are only referenced, the
// scroll view keeps them as subviews):
//   fView             reference view for the strips' width and horizontal position (default:
//                     the scroll view itself; not kept alive)
//   diretion          last vertical direction: 0 none, 1 offset grew, 2 offset shrank
//   refreshOfsHeight  pull distance that arms a pull strip; never reads below 50
// The current and previous offsets behind `diretion` are shared by all scroll views.
//
// Pull strips by type: 0 CMPullToRefreshView (arrow), 1 CMLoadingAnimatieView (circle),
// 2 YRKPullToRefreshView (logo, remote captions); any other type adds nothing. States of every
// strip: 0 normal, 1 armed, 2 loading.
//
// Scrolling: a pull strip not loading goes to 1 when pulled past refreshOfsHeight (|y| > ofs),
// back to 0 under it (|y| = ofs changes nothing); the load-more strip arms 50 points past the
// bottom. Releasing an armed strip begins its loading: state 2, the inset opens (top ofs or
// bottom 50) over 0.5 s on the main queue, then the handler runs. The end operations close the
// inset (0.5 s; 0.3 s for type 2), write "上次刷新：MM-dd HH:mm" and set state 0; they may be
// called from any thread and do all their work on the main queue. A type 2 strip with autoHide
// ends itself 10 s after its handler ran.
//
// With an advertisement that has content (height H), the pull strips sit above it (y -50 - H)
// and arm only past H + 50; a downward release between H + 20 and ofs - 1 opens the strip, which
// closes itself 6 s later (a delayed call on the main run loop, rescheduled on each opening).

#include <cstdint>
#include <functional>
#include <memory>

#include "CMLoadingAdverViewBase.h"
#include "CMLoadingStatusViews.h"
#include "CMLoadingView.h"
#include "UIKit/ScrollView.h"

namespace yrk::UIScrollView_LoadingFunc {

using ActionHandler = std::function<void()>;
using Completion = std::function<void(bool finished)>;

inline constexpr double kStripHeight = 50;
inline constexpr double kMinimumRefreshOfsHeight = 50;
inline constexpr double kAnimationDuration = 0.5;
inline constexpr double kLogoAnimationDuration = 0.3;
inline constexpr double kAdverAnimationDuration = 0.2;
inline constexpr double kAdverOpenTime = 6;
inline constexpr double kAutoHideDelay = 10;
inline constexpr const char* kRefreshTimeFormat = "上次刷新：%@";

// --- Values
std::shared_ptr<ui::View> fView(ui::ScrollView& view);
void setFView(ui::ScrollView& view, const std::shared_ptr<ui::View>& reference);
uint64_t diretion(ui::ScrollView& view);
void setDiretion(ui::ScrollView& view, uint64_t direction);
double refreshOfsHeight(ui::ScrollView& view);
void setRefreshOfsHeight(ui::ScrollView& view, double height);
std::shared_ptr<CMPullToRefreshView> pullToRefreshView(ui::ScrollView& view);
std::shared_ptr<YRKPullToRefreshView> yrkPullToRefreshView(ui::ScrollView& view);
std::shared_ptr<CMLoadingAnimatieView> pullToAnimatieView(ui::ScrollView& view);
std::shared_ptr<CMUpToLoadingView> upToLoadingView(ui::ScrollView& view);
std::shared_ptr<CMLoadingAdverViewBase> adverView(ui::ScrollView& view);

// --- Set-up (main thread)
void addPullToRefreshWithActionHandler(ui::ScrollView& view, ActionHandler handler, uint64_t type);
void addUpToLoadingWithActionHandler(ui::ScrollView& view, ActionHandler handler);
void addAdverViewWithType(ui::ScrollView& view, uint64_t type);

// --- Forwarded delegate events (main thread)
void loadingScrollViewDidScroll(ui::ScrollView& view);
void loadingScrollViewDidEndDragging(ui::ScrollView& view);
void loadingScrollViewWillEndDragging(ui::ScrollView& view, gfx::Point velocity, gfx::Point* targetContentOffset);

// --- Control (begin operations: main thread; end operations: any thread)
void beginRefresh(ui::ScrollView& view);
void beginRefreshAnimation(ui::ScrollView& view);
void triggerRefresh(ui::ScrollView& view);
void endRefresh(ui::ScrollView& view);
void endRefreshWithCompetition(ui::ScrollView& view, Completion completion);
void beginLoading(ui::ScrollView& view);
void endLoading(ui::ScrollView& view);
void endLoadingWithCompetition(ui::ScrollView& view, Completion completion);
void beginShowAdver(ui::ScrollView& view);
void endShowAdver(ui::ScrollView& view);
void fireLoadingAdverViewTimer(ui::ScrollView& view);
void generateScrollDiretionWithOffsetY(ui::ScrollView& view, double offsetY);

// The refresh-time text for now: "上次刷新：" + local "MM-dd HH:mm".
std::string refreshTimeText();

}  // namespace yrk::UIScrollView_LoadingFunc
