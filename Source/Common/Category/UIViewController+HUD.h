#pragma once
// UIViewController+HUD: one loading indicator with a time-out, and short text messages, for any
// view controller.
//
// A page creates the indicator once (initHUD over its view, initHUDAtWindow over the whole
// window, navigation bar included, or initHUDAtView), shows it when it sends a request and hides
// it when the answer comes. If no hide comes within timeOutVal seconds (7 after every creation;
// set it after creating), the indicator goes away, the text "数据请求失败,请重试!" shows for
// 2 seconds and "kNotifyProgressTimeOut" is posted on the default centre (no object, no user
// info).
//
// Trade pages only (markTradePage, which their base calls): each such time-out also counts
// against the trade connection: the trade channel's delayCount goes up by one, and when it
// reaches 2 it goes back to 0 and the trade login status becomes 3 (the session counts as lost,
// the trade heartbeat stops). The trade requests set delayCount back to 0 on every response. A
// slow news, market or lottery page touches no trade state.
//
// Values kept on the controller (associated values): "hud" the indicator (absent until
// created), "targetView" its host view, "showing" true while the indicator is up, "timeOutVal"
// the time-out in seconds (0 until created).
//
// Panels: opacity 0.5, system font 14; loading label "正在加载...". Text messages are panels
// without spinner that remove themselves when hidden.
//
// Threads: show, hide and message operations may be called from any thread; they run on the
// main queue in the order called. Creation, destroyHUD and the accessors act at once and belong
// on the main thread. The time-out is a delayed call on the main run loop (fnd::Clock), which
// every hide that took the indicator down, and destroyHUD, cancel.

#include <memory>
#include <string>

#include "UIKit/ProgressHUD.h"
#include "UIKit/ViewController.h"

namespace yrk {

class YRKTradeDataManagement;

namespace UIViewController_HUD {

inline constexpr const char kNotifyProgressTimeOut[] = "kNotifyProgressTimeOut";
inline constexpr const char kLoadingText[] = "正在加载...";
inline constexpr const char kTimeOutText[] = "数据请求失败,请重试!";
inline constexpr double kDefaultTimeOut = 7.0;
// How long the time-out message stays.
inline constexpr double kTimeOutMessageSeconds = 2.0;
inline constexpr double kPanelOpacity = 0.5;
inline constexpr double kLabelFontSize = 14;

// --- Creation (main thread). A nil view does nothing; a second creation replaces the indicator.
void initHUD(ui::ViewController& vc);
void initHUDAtWindow(ui::ViewController& vc);
void initHUDAtView(ui::ViewController& vc, const std::shared_ptr<ui::View>& view);
// Cancels the time-out, forgets the host view, removes and forgets the indicator, clears showing.
void destroyHUD(ui::ViewController& vc);
// For a controller that goes: its indicator leaves its host (on the main queue when called from
// another thread). A page that goes while its indicator is up over the window, its queued hide
// finding no page to hide it for, would otherwise leave the indicator over every later page.
void releaseHUD(ui::ViewController& vc);

// --- The loading indicator (any thread). A show while it is up does nothing (and does not
// re-arm the time-out); shows and hides before creation do nothing.
void showHudWithAnimation(ui::ViewController& vc, bool animated);
void showHudWithAnimationDimBackground(ui::ViewController& vc, bool animated, bool dimBackground);
void hideHudWithAnimation(ui::ViewController& vc, bool animated);
void hideHudDefault(ui::ViewController& vc);
void hideHudAtMainThreadWithoutAnmiation(ui::ViewController& vc);
// As hideHudWithAnimation, the panel fading only after `delay` seconds.
void hideHudWithAnimationAfterDelay(ui::ViewController& vc, bool animated, double delay);

// --- Text messages (any thread). Not shown before creation or while the indicator is up. The
// two flags are accepted for the callers' sake and not used.
// Stays until its host view goes away.
void showHudWithAnimationAnimatedDimBackground(ui::ViewController& vc, const std::string& text, bool animated,
                                               bool dimBackground);
// Hides itself, animated, after `delay` seconds.
void showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(ui::ViewController& vc, const std::string& text,
                                                              bool animated, bool dimBackground, double hidenAfterDelay);

// The time-out action (see above); called by the armed time-out, not by pages.
void _showDefaultTimeoutHudAtView(ui::ViewController& vc, const std::shared_ptr<ui::View>& view);

// --- Trade pages
// Marks the controller as a trade page: its time-outs count against `channel` (null: the data
// manager's trade channel).
void markTradePage(ui::ViewController& vc, const std::shared_ptr<YRKTradeDataManagement>& channel = nullptr);
bool isTradePage(const ui::ViewController& vc);

// --- Accessors
std::shared_ptr<ui::ProgressHUD> hud(const ui::ViewController& vc);
void setHud(ui::ViewController& vc, const std::shared_ptr<ui::ProgressHUD>& hud);
std::shared_ptr<ui::View> targetView(const ui::ViewController& vc);
void setTargetView(ui::ViewController& vc, const std::shared_ptr<ui::View>& view);
bool showing(const ui::ViewController& vc);
void setShowing(ui::ViewController& vc, bool on);
double timeOutVal(const ui::ViewController& vc);
void setTimeOutVal(ui::ViewController& vc, double seconds);

}  // namespace UIViewController_HUD
}  // namespace yrk
