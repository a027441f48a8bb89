#pragma once
// YRKDodEdarViewController: the viewer's live room. Opened with {"roomId", "viewId" (the
// anchor's account), "waitImage", "liveInfo" (the room entry; "resource" is sent as the source
// of the room information request)} from the live lists, the in-app browser's room command and
// the stock page's carousel, pushed on the current navigation controller.
//
// Entering, once the view is loaded:
//  1. the live login (the account manager, on a global queue; the result on the main queue);
//  2. then side by side: the room's IM group joined, and the audio/video room: the context
//     started (or restarted after a new signature, a change of user or two video time-outs),
//     the room entered, the anchor's view requested;
//  3. once the group is joined: the room's message tools attached, the room login sent, the
//     ping (30 s) and like (1 s) timers started, room and owner information asked for;
//  4. the room login decides: free (or paid and paid for) grants picture and sound
//     (qavRoomAllow: the frame handler installed, the speaker allowed); paid asks
//     "房间太火,需要花费%ld光币才能观看,您有%ld光币" with "确认观看" (enough coins: the Pay) or
//     "充值观看" (too few: the recharge road, then the room login again); a guest is asked to log
//     in first; refused shows the reason and closes; redirected closes and opens "RejectUrl" in
//     the in-app browser, but only when it is an https address of an allow-listed host.
//  Until qavRoomAllow no frame reaches the video view; the loading cover stays.
//
// Leaving: the close button (closeDodEdar) quits the group, leaves the audio/video room, tears
// down and pops the page. The end of the live and the forced offline cover the page with the
// room-ended view (YRKDodEdarExitView, whose "返    回" leaves). A kick, a ban, a refused login
// or an entry failure shows its alert, whose "确定" closes the room. When such news comes while
// the page is hidden (another page covers it), no alert is shown then, but the room is left at
// once (nobody is left watching a room that threw them out); the alert waits until the page
// comes back, and its "确定" pops the page.
//
// Background: 90 s after the application entered the background the audio/video room is left;
// back in the foreground "视频播放超时" is shown and closes the room. A login of another user
// joins the group again as that user and restarts the context at the next entry. Leaving
// while the cover reads "主播不在房间了﹏" counts a video time-out; two in a row restart the
// context at the next entry.
//
// The top area (YRKDodEdarViewController+Top.cpp), on the control layer: the anchor's legend
// (avatar, name cut to 4 characters, audience "%d人" or "%.1f万人" above 10000, the attention
// button "关注" while the user does not follow), two tag buttons under it, the privilege button
// (shown when the room names a privilege page), the member strip right of the legend and the
// coin ticket badge under the tags. A tap on the legend opens the anchor's card
// (YRKDodEdarUserView) on a touch-catching overlay (tag 9199); the card's follow, message and
// home buttons act through the message tools and the in-app browser. "关注" sends a Follow (a
// guest is sent to the login page); each Follow reply flips the follow state: the button goes
// (stretching to "已关注" in grey, then closing up) or comes back. The room information and its
// pushes fill the area; chat lines whose tags share none with the user's tags are dropped. A tap
// on a member opens the home page of the member tapped (the user's own entry has none); the
// badge opens the anchor's contribution page, the anchor's id escaped. The area's
// callbacks run after the page's others (setupTopAreaCallbacks, last of setupMessageToolsBlock).
// The anchor's page: the count reads "%d在线" or "%.1f万在线" in 13 points, the attention button
// and the privilege button never show, the legend opens nothing, a member's tap records nothing,
// the ticket badge is 22 high, and the member strip ends 52 short of the screen's right edge,
// leaving room for the close button (top right, 12 from the edge) on every relayout.
//
// The class-level owner account (getOwner) is the viewId of the page that set up its room
// last, cleared when that page goes away; the web request builder appends it as "hostAccount".
//
// Layers: over the video, a two-page horizontal content layer (contentScrollView) shows its
// right-hand page, the control layer (upperBackView) with the chat list, the notice banner and
// the tool bar's neighbours; one swipe to the left-hand page leaves the bare picture. The close
// button and the chat input bar lie on the page view itself. The tool bar (40 high, at the
// bottom of the right-hand page) holds the chat button; it and the close button share its row.
//
// Chat (YRKDodEdarViewController+Chat.cpp): the chat button opens the input bar once the group
// is joined (a guest is sent to the login page instead). A submit of a muted user (time left
// above 0, or -1 for good) shows only the local shut-up line; otherwise the text goes out as a
// chat text and the field is emptied. Lines of the group and one-to-one chat, the service's
// refusal, the room server's "SendMsg" and shut-up news are added to the chat list, which holds
// the newest kMaxChatLines. The list follows new lines until the user drags it toward older
// ones; lines that arrive then are counted in the pill "%d条新消息", whose tap (or scrolling to
// the last line) follows again. Barrage texts and the anchor's notices wait in the banner queue
// (OwnerMessageView); the love timer shows the next one, one at a time, only while the list
// follows; it fades in over 1 s, stays its duration, fades out; the page's disappearance and
// rotation put it away at once. What a received line says of its sender besides name and text is
// the sender's own word: its level badge shows the level of the page's member record of that
// sender (the room's member list, else its top list; no record, no badge), and its avatar address
// is kept only on a live host (the live web server's, the token hosts, the user avatars' server),
// else the placeholder shows. The user's own lines carry the user's level and avatar.
//
// Barrage and likes (YRKDodEdarViewController+Barrage.cpp): a board of four lanes (150 high, 267
// above the tool bar's top) on the control layer flies the room's barrage texts as mixed items
// (avatar, name, text) besides their banner. A tap on the control layer is one like: a heart in
// the room's colour rises from the lower right, and the love timer sends the likes gathered in
// one Up a second; a room information push with more likes than shown floats one heart per new
// like in random colours. The anchor's show links rotate in the tool bar's left slot (tag 1),
// shown while the room information carries some, hidden when a push withdraws them; a tap on
// one is handed to selectCarouseWithData.
//
// Turning, cover, network, audio (YRKDodEdarViewController+Turn.cpp): a screen room's first
// picture shows "横屏" on the tool bar and allows landscape right; the button (or the device)
// turns the page, which lays every layer out again for the other shape ("返回竖屏" on the layer
// turns it back). A camera room stays in portrait. Leaving actions wait for portrait
// (forceRotateToExitVC). The loading cover (the waiting picture, "视频正在连接中" with dots every
// 0.5 s) fades in 0.5 s at the first picture (the anchor's in 1 s); on a viewer's page, after
// kLoadingFailureDelay without one it reads "主播不在房间了﹏" and reports the time-out. Half a second after the audio/video entry starts,
// a cellular connection asks "您正在使用手机网络,是否继续观看视频" ("暂停观看" closes the room,
// "继续观看" stops the asking until the manager sees a cellular connection again). The audio
// button leaves the group, keeps the audio/video room for its sound, pops the page and puts the
// floating sign (DodEdarMicView, tag 16898) on the window; its tap opens the room again, which
// takes the kept room over. Without an audio/video context there is no sound to keep: the
// button then leaves the room as the close button does.
//
// Guide and pop-ups (YRKDodEdarViewController+Guide.cpp): once the anchor's view is granted, an
// installation's first room shows the guide "右滑清空屏幕" over the control layer (the chat list
// waits for it); "我知道了" or a swipe to the right clears it. Pop-ups lie on a touch-catching
// overlay (tag 9199): a touch beside the pop-up closes it.
//
// Presents (YRKDodEdarViewController+Gift.cpp): the page keeps its own gift catalogue
// (YRKDodEdarGiftsManager, refreshed once per page) and the gift panel (YRKGiftGivingView, 215
// high on a viewer's page and 235 on the anchor's, just below the page, hidden). The tool bar's present button ("dodedar-gift") opens it once
// the group is joined: a balance query, the chat list hidden, the close button and the tool bar
// down out of sight (0.2 s), then the panel up (0.1 s). A tap on the room's background, a swipe of
// the content layer or the red-envelope item puts it away (0.2 s). couldBuyGift: a guest is led to
// the login; a balance above 0 may buy; otherwise the recharge road opens and its end queries the
// balance. buyGift sends one Buy per panel order (a combo batch is one order); on a viewer's page
// the red-envelope item hides the panel and queries the balance instead (the anchor's page buys it
// as any other gift). Every balance and Buy answer goes to the
// panel; a Buy answered 1006 opens the recharge road. A Buy is sent once: a Buy whose answer has
// not come within kBuyAnswerTimeout is told as unknown ("送礼结果未知") and the balance queried, never
// sent again. A SendPresent push of a gift the catalogue knows adds the chat line "赠送了1个%@"
// (pink text under the sender's gold name); unknown gifts are dropped. A web page's request for
// presents (webviewSendGift) closes the activity overlay and opens the panel; the anchor's
// present-show push opens it for the push's seconds.
//
// Sharing and the card's actions (YRKDodEdarViewController+Share.cpp): the tool bar's share
// button ("dodedar_share.png", tag 4, beside the present button) opens the share panel
// (YRKHotShareView, 130 high, tag 2222) on the pop-up overlay once the group is joined and the
// room information named the anchor's index page: the bar and the close button go down (0.2 s),
// then the panel rises (0.1 s). A channel shares the index page with the room's picture (the
// cached room picture, else the live server's default one, compressed to 32 KB) and the
// introduction: "分享到微信" and "微信朋友圈" through the WeChat kit, "分享到股友圈" through the
// stock-friends composer; then the panel goes and the bar comes back. Only http(s) addresses of
// the live hosts are shared. The card's "举报" asks in a sheet ("举报", "取消") and reports the
// anchor to the live server ("举报成功" / "举报未成功"); "私信" (logged in) closes the card and
// opens the private-message page; "主页" the anchor's home page.
//
// Gift displays (YRKDodEdarViewController+GiftShow.cpp): every SendPresent push of a known gift
// shows to everybody in the room, the sender too: gifts of types 2 to 5 go to the page's display
// queue (YRKGiftAnimationManager over the page's view, the page its delegate: a starting display
// brings a showing gift panel to the front), every other gift to the banner stack
// (YRKGiftPanelView, 2 slots, at (5, page height - 360, 230, 100) on the viewer's page and
// (5, page height - 345, ...) on the anchor's, at the back of the upper layer). The message's
// count is the push's link count when not 0, else its gift count. Leaving or the end of the room
// empties both queues, removes the stack and lets the queue go.
//
// Parts: the page owns one part object for each of its chat (YRKDodEdarChatPart), presents
// (YRKDodEdarPresentsPart), red envelopes (YRKDodEdarEnvelopePart) and barrage and likes
// (YRKDodEdarBarragePart). Each keeps that family's state and its views and builds them; the
// category files above wire the parts to the page's layers, the message tools and the timers, and
// the page's own accessors forward to them (chat(), presents(), envelopes(), barrage() give the
// whole part).
//
// What tests reach: environment (setEnvironment), the fields below, the views by identifier:
// "dodedar-close", "dodedar-anchor-badge" (the legend), "dodedar-online", "dodedar-attention",
// "dodedar-privilege", "dodedar-members", "dodedar-ticket", "dodedar-cover", "dodedar-speak",
// "dodedar-newmsg", "dodedar-chat-list", "dodedar-landscape", "dodedar-portrait", "dodedar-audio",
// "dodedar-audio-sign", "dodedar-guide", "dodedar-guide-ok", "dodedar-overlay", "dodedar-gift". Main
// thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BarrageEngine.h"
#include "CMNavigationController.h"
#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "GL_AVViewController.h"
#include "DodEdarInputAccessoryView.h"
#include "DodEdarLumiTicketView.h"
#include "DodEdarUserlistView.h"
#include "DodEdarScrollView.h"
#include "MessageView.h"
#include "MultiIMTools.h"
#include "OwnerMessageView.h"
#include "UIKit/TableView.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKAVManager.h"
#include "YRKBriberyMoneyViewController.h"
#include "YRKDodEdarCardRequests.h"
#include "YRKDodEdarBarragePart.h"
#include "YRKDodEdarChatPart.h"
#include "YRKDodEdarEnvelopePart.h"
#include "YRKDodEdarPresentsPart.h"
#include "YRKDodEdarExitView.h"
#include "YRKDodEdarGiftsManager.h"
#include "YRKGiftAnimationManager.h"
#include "YRKGiftGivingView.h"
#include "YRKGiftPanelView.h"
#include "YRKDodEdarUserView.h"
#include "YRKHpAccountManager.h"
#include "YRKHotShareView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

// The services a room page works with (defaults: the shared ones).
struct YRKDodEdarEnvironment {
  std::function<YRKHpAccountManager&()> account;
  std::function<std::shared_ptr<MultiIMManager>()> session;
  std::function<void()> releaseSession;
  std::function<YRKAVManager&()> av;
  MultiIMToolsOptions tools;
  // The coin recharge road: `done` after a purchase, `cancel` when the user left without one
  // (default: the coin payment page kRechargePageClass through the browser commands; without
  // it the alert kRechargeMissing, then `cancel`).
  std::function<void(int64_t balance, std::function<void()> done, std::function<void()> cancel)> recharge;
  // Opens an address in the in-app browser (default: the project context's web page).
  std::function<void(const std::string& url)> openInBrowser;
  // Whether an address may be opened from a room server's redirect (default: an https address
  // of an allow-listed host).
  std::function<bool(const std::string& url)> isAllowedUrl;
  // Where a room page's gift catalogue comes from and is kept (default: the live web server and
  // Documents).
  std::function<YRKDodEdarGiftsManager::Options()> gifts;
  // The live web server of the card's report and private message and of the share's checks and
  // picture, with the user's token (default: the settings' and the signed-in user's).
  std::function<YRKDodEdarCardRequests::Options()> cardRequests;
};

class YRKDodEdarViewController : public YRKStockBaseViewController,
                                 public YRKDodEdarViewControllerInterface,
                                 public YRKJumpArgumentsReceiver,
                                 public DodEdarExitViewDelegate,
                                 public DodEdarUserViewDelegate,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public MessageViewDelegate,
                                 public DodEdarUserlistViewDelegate,
                                 public DodEdarLumiTDelegate,
                                 public YRKBriberyMoneyViewControllerDelegate,
                                 public YRKGiftGivingDelegate,
                                 public YRKGiftsManagerDelegate,
                                 public YRKShareViewDelegate,
                                 public YRKGiftAnimationManagerDelegate {
  FND_CLASS(YRKDodEdarViewController)

 public:
  static constexpr double kPingInterval = 30;
  static constexpr double kLoveInterval = 1;
  static constexpr double kBackgroundTimeout = 90;
  static constexpr double kVideoOffset = 135;
  static constexpr int64_t kOverlayTag = 9199;
  static constexpr int64_t kAudioSignTag = 16898;
  static constexpr int64_t kUserCardTag = 3333;
  static constexpr char kCloseNotification[] = "YRKCommonWebViewDodEdarNeedCloseNotification";
  static constexpr char kNoAnchorText[] = "主播不在房间了﹏";
  static constexpr char kEntryFailed[] = "进入直播失败，请重新进入！";
  static constexpr char kForcedOffline[] = "您的帐号在另一设备进入该房间，请确认后重新进入";
  static constexpr char kForbidden[] = "您已被禁止加入房间";
  static constexpr char kTimeout[] = "视频播放超时";
  static constexpr char kGuestPaid[] = "该房间需要收费，请登录观看";
  static constexpr char kPricePrompt[] = "房间太火,需要花费%ld光币才能观看,您有%ld光币";
  static constexpr char kKickedDefault[] = "您已被请出房间";
  static constexpr size_t kMaxChatLines = YRKDodEdarChatPart::kMaxLines;
  static constexpr auto& kChatCellIdentifier = YRKDodEdarChatPart::kCellIdentifier;
  static constexpr int64_t kChatOperation = 20238;
  static constexpr char kIntroduceKey[] = "hotIntoduce";

  static void setEnvironment(YRKDodEdarEnvironment environment);
  static const YRKDodEdarEnvironment& environment();
  static std::string getOwner();
  // The room id as the audio/video room's number (nullopt: not a whole decimal number).
  static std::optional<int64_t> roomNumber(const std::string& text);

  ~YRKDodEdarViewController() override;

  void applyJumpArguments(const fnd::Value& arguments) override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void didMoveToParentViewController(ui::ViewController* parent) override;
  void receiveLowMemoryWarning() override;
  void vcMsgThemeChange(const fnd::Notification&) override {}
  void networkErrAction(const fnd::Notification&) override {}

  // --- Orientation, loading cover, network alert, audio mode (YRKDodEdarViewController+Turn.cpp)
  static constexpr int64_t kSwitchOperation = 20261;
  static constexpr int64_t kAudioOperation = 20271;
  static constexpr char kLoadingText[] = "视频正在连接中";
  static constexpr double kLoadingStep = 0.5;
  // Seconds the cover waits for the first picture before it says the anchor is away.
  static constexpr double kLoadingFailureDelay = 15;
  static constexpr double kCoverFade = 0.5, kAnchorCoverFade = 1;
  static constexpr char kNetAlertMessage[] = "您正在使用手机网络,是否继续观看视频";
  static constexpr double kNetAlertPause = 5;
  static constexpr char kAudioNotification[] = "YRKDodEdarAudioNotification";
  bool shouldAutorotate() const override { return true; }
  // Portrait and landscape right while landscape is allowed, else portrait.
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
  void willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override;
  // Allows landscape and turns the device: portrait for Portrait, landscape right otherwise.
  void forceRotateToOrientation(ui::InterfaceOrientation orientation);
  void forceRotateToPortraitOrientation();
  // Runs `block` at once (with false) in portrait; otherwise once the page is back in portrait.
  void forceRotateToExitVC(std::function<void(bool)> block);
  void switchHV(ui::Button& sender);
  void resetHVSwitchButtonWithOrientaion(ui::InterfaceOrientation orientation);
  void setUpGaussianView();
  void loading();
  void hideGaussianView();
  void loadingFailure();
  // Asks netChangeAlert when the connection runs over the cellular network (fnd::Reachability).
  void getNetWorkStates();
  void netChangeAlert();
  void switchAuido();
  void setUpAudioSignView();
  bool forceRotate() const { return forceRotate_; }
  bool isHorizonState() const { return isHorizonState_; }
  const std::shared_ptr<ui::Button>& hvSwitch() const { return hvSwitch_; }
  const std::shared_ptr<ui::Button>& horSwitch() const { return horSwitch_; }
  const std::shared_ptr<ui::Button>& audioBtn() const { return audioBtn_; }
  const std::shared_ptr<ui::ImageView>& loadImg() const { return loadImg_; }
  const std::shared_ptr<fnd::Timer>& loadingTimer() const { return loadingTimer_; }
  const std::shared_ptr<ui::AlertView>& netAlertView() const { return netAlertView_; }
  double netChangeAlertTimeinterval() const { return netChangeAlertTimeinterval_; }

  // --- Life cycle and leaving
  void exitChatRoom();
  void exitRoom();
  void exitRoomHandle();
  // The tear-down of the switch to audio mode: as exitRoomHandle, without counting a time-out.
  void switchAuidoHandle();
  virtual void closeDodEdar();
  // `detail`: the failure's own text, for the log only (the person sees the entry failure).
  void errorAlert(const std::string& domain, int64_t code, const std::string& detail = "");
  void setIsStopDodEdar(bool stop);
  void handleCloseDodedar();
  void handlePopToRoot();
  void handleSwitchUser(const fnd::Notification& notification);
  void dodedarTaskOpen();
  void dodedarTaskClose();
  void handleBackgroundTimeout();

  // --- Entry
  virtual void loginTX();
  void enterChatRoom();
  void qavRoomAudioOpreation();
  void startContext();
  virtual void enterRoom();
  void requestViewList();
  virtual void qavRoomAllow();
  void callBackRemoteVideo();
  // --- Background touches, pop-up overlay, first-run guide (YRKDodEdarViewController+Guide.cpp)
  static constexpr int64_t kSharePanelTag = 2222;
  static constexpr int64_t kActivityTag = 121;
  static constexpr char kGuideText[] = "右滑清空屏幕";
  void setUpIntroduce();
  // Whether the guide has been shown on this installation (kIntroduceKey), and keeping that it was.
  static bool introduceWasShown();
  static void archiveIntroduceShown();
  // Removes the guide and shows the chat list.
  void removeIntroduce();
  // The pop-up overlay (tag 9199) of the page: a touch on it closes the pop-up it holds.
  std::shared_ptr<ui::View> makePopUpOverlay();
  void overlayTouchesBegan(ui::View& overlay);
  const std::shared_ptr<ui::View>& introduceView() const { return introduceView_; }
  bool bNotShowPopOver() const { return bNotShowPopOver_; }
  void checkDomaionRoomOperation(int32_t balance, int32_t price, const std::string& orderNo);

  // --- Room messages
  void setupChatRoomBlock();
  void setupMessageToolsBlock();
  void setupPingTimer();
  void endPingTimer();
  void handlePingTimeRefresh();
  void setupLoveTimer();
  void endLoveTimer();
  void handleLoveTimeRefresh();

  // --- Layers, tool bar, chat input
  void setUpContent();
  void setupToolBar();
  void setUpBackGround();
  void setUpInputView();
  void showInput();
  void handleCloseBtn() { closeDodEdar(); }
  void showToolBarAndCloseButton();

  // --- Chat list and notice banner
  void setupMessageView();
  void initMsgTableViewRect(bool portrait);
  void rerotateMsgTableView(bool portrait);
  void addMessage(const std::string& name, const std::string& userId, const std::string& level,
                  const std::string& message, gfx::Color titleColor, gfx::Color textColor, bool isShowLevel,
                  const std::string& briberyUrl);
  void addShutupMessage(int32_t seconds);
  // The shut-up line's text for the seconds left (-1: for good).
  static std::string shutupText(int32_t seconds) { return YRKDodEdarChatPart::shutupText(seconds); }
  void scrollToBottom();
  void removeNewMsgView();
  void refreshNewMsgView();
  void footerButtonClick();
  void ShowOwnerMessage(const fnd::Value& notice);
  void HideOwnerMessage(const fnd::Value& notice);
  void manualHideOwnerMessage();
  // The chat line's name was tapped: the sender's home page on the stock-friends service.
  void messageViewButtonClick(MessageView& line) override;

  // The login gate of the personal and paid actions: a guest (live role 1) gets the login page
  // pushed, which pops itself once logged in, and the action stops (true); the user taps again.
  bool doLoginIfNeed();

  // --- Red envelopes (YRKDodEdarViewController+Envelope.cpp)
  // Asks for the composer: a guest is sent to the login page; otherwise the balance is queried
  // and its reply opens the composer (YRKBriberyMoneyViewController) with the room's member
  // count and that balance. The viewer's present panel calls it for its red-envelope item, the
  // anchor's tool bar from its red-envelope button.
  void showRedPack();
  // The composer's envelope: one "MoneyEvent" (event type 0) through the message tools. Its
  // refusal shows "红包发送失败，光钻余额不足\r\n当前余额：%d币" (1006: "关闭", "去充值" the recharge
  // road) or "服务器忙，红包发送失败" ("关闭", "再发一次" the composer again after a new balance).
  void onSendBriberyMoney(const YRKBriberyMoneyMsgModel& model) override;
  // A chat line's red-envelope button: the envelope's page over the window (allow-listed https
  // pages only), after the turn to portrait.
  void briberyButtonClick(MessageView& line) override;
  bool isBriberyViewShow() const { return envelopes_.composerAsked(); }
  static constexpr auto& kBriberyNoCoins = YRKDodEdarEnvelopePart::kNoCoins;
  static constexpr auto& kBriberyBusy = YRKDodEdarEnvelopePart::kBusy;
  static constexpr auto& kBriberyLine = YRKDodEdarEnvelopePart::kLine;
  // The red envelopes' state (the composer asked for).
  const YRKDodEdarEnvelopePart& envelopes() const { return envelopes_; }

  // Table and scroll delegates (the chat list and the content layer).
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0; }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0; }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  // --- Top area (YRKDodEdarViewController+Top.cpp)
  static constexpr int64_t kLegendOperation = 20235;
  static constexpr int64_t kFollowOperation = 20236;
  static constexpr int64_t kPrivilegeOperation = 20282;
  static constexpr int64_t kMemberOperation = 20272;
  static constexpr int64_t kTicketOperation = 20273;
  void setupLegendView();
  void setupTagView();
  void setUpUserListView();
  void setUpLumenTicket();
  void resizeLegendWithRoomNumber(int32_t number);
  void hideAttentionBtn(bool animated, bool hasPrivilege);
  void showAttentionBtn(std::function<void(bool)> completion);
  void resetTopSubViewsWithHorizonState(bool horizon);
  void showLegend();
  void addAttention();
  void privilegeAction();
  static bool checkVisitors(const std::string& account) { return MultiIMTools::checkVisitors(account); }
  bool checkTags(const std::vector<std::string>& tags) const;
  // The audience text of the legend ("%d人", "%.1f万人" above 10000; the anchor's "%d在线",
  // "%.1f万在线") and the name's first 4 characters.
  static std::string audienceText(int32_t number, bool anchor = false);
  static std::string legendName(const std::string& name);
  void dodedarLumiTicketSelect(DodEdarLumiTicketView& badge) override;
  void listViewDidSelect(DodEdarUserlistView& list, int32_t index) override;
  const std::shared_ptr<ui::Button>& attentionBtn() const { return attentionBtn_; }
  const std::shared_ptr<ui::ImageView>& anchorIcon() const { return anchorIcon_; }
  const std::shared_ptr<ui::Label>& statusLabel() const { return statusLabel_; }
  const std::shared_ptr<ui::Button>& firstTagBtn() const { return firstTagBtn_; }
  const std::shared_ptr<ui::Button>& secondTagBtn() const { return secondTagBtn_; }
  const std::shared_ptr<ui::Button>& privilegeBtn() const { return privilegeBtn_; }
  const std::shared_ptr<DodEdarUserlistView>& userListView() const { return userListView_; }
  const std::shared_ptr<DodEdarLumiTicketView>& lumiTicketView() const { return lumiTicketView_; }
  const fnd::Value& messageTagsArray() const { return messageTagsArray_; }
  // --- Barrage and likes
  static constexpr double kBarrageAboveToolBar = YRKDodEdarBarragePart::kBoardAboveToolBar;
  static constexpr double kBarrageHeight = YRKDodEdarBarragePart::kBoardHeight;
  static constexpr double kHeartSize = YRKDodEdarBarragePart::kHeartSize;
  static constexpr double kHeartLife = YRKDodEdarBarragePart::kHeartLife;
  void setupBarrage();
  // The board's frame in the control layer for the tool bar's current place.
  gfx::Rect barrageRect();
  // One mixed item: white text, the name in yellow, not a focus item.
  void sendBarrage(const std::string& name, const std::string& text, const std::string& iconUrl);
  void addLove(int32_t count);
  void addLoveWithIndex(int32_t count, int32_t colorIndex);
  void sendLove(int32_t colorIndex);
  // A like of the user's own (a tap on the room's background).
  void loveTap();
  // The show links of the room information: the slot shows them, or hides with none.
  void resetCarouseViewWithData(const std::vector<IMShowLink>& links);
  void hideCarouse();
  // A show link was tapped (its activity panel comes with the presents).
  // A show link's activity page (YRKDodEdarViewController+Activity.cpp), which stays until closed.
  virtual void selectCarouseWithData(const IMShowLink& link);
  // The activity page: a web page rising from below over a touch-catching overlay (tag 9199;
  // the web view tag 121) to the frame activityFrame gives, with a close button; with `hidden`
  // it closes itself after `duration` seconds (3 when 0). Only https pages of the allow-listed
  // hosts are opened (the address comes with a room message).
  void showActivityViewWithUrl(const std::string& url, int32_t showType, int32_t duration, bool hidden);
  // Slides the activity page down and removes it; a pending automatic close is cancelled.
  void closeBtnClick();
  // Where the activity page rests on a screen W wide and H high: show type 1 covers the lower
  // part (W / 1.53 high in portrait, W / 3.34 otherwise), any other type the whole screen.
  static gfx::Rect activityFrame(double width, double height, int32_t showType, bool portrait);
  const std::shared_ptr<fnd::Timer>& activityCloseTimer() const { return activityCloseTimer_; }
  // The barrage board's and the likes' state.
  const YRKDodEdarBarragePart& barrage() const { return barrage_; }
  const std::shared_ptr<DodEdarScrollView>& carouselView() const { return barrage_.showLinks(); }
  const std::shared_ptr<BarrageContext>& barrageContext() const { return barrage_.board(); }
  int32_t colorindex() const { return barrage_.colorIndex(); }
  int32_t roomupnumber() const { return barrage_.roomLikes(); }
  // The likes the love timer has sent since the page came.
  int64_t likesSent() const { return barrage_.sent(); }
  // The random source of the hearts' colours, sway and delays (tests fix it).
  void setLoveRandom(std::function<uint32_t()> random) { barrage_.setRandom(std::move(random)); }

  // --- Presents (YRKDodEdarViewController+Gift.cpp)
  static constexpr int64_t kGiftPanelOperation = 20243;
  static constexpr int64_t kEnvelopeItemOperation = 20276;
  static constexpr double kGiftPanelHeight = 215, kAnchorGiftPanelHeight = 235;
  static constexpr double kBuyAnswerTimeout = 10;
  static constexpr char kBuyUnknownText[] = "送礼结果未知，已为您刷新余额";
  static constexpr char kPresentLine[] = "赠送了1个%@";
  static constexpr char kRechargePageClass[] = "YRKHpPaymentViewController";
  static constexpr char kRechargeMissing[] = "光币余额不足，暂时无法充值";
  void setupGiftSendPanel();
  // The present button: opens the panel once the group is joined.
  void giftGiving();
  void showGiftViewWithCompletion(std::function<void()> completion);
  void hideGiftViewWithCompletion(std::function<void()> completion);
  // Shows the panel and hides it `seconds` after it came (the anchor's present-show push).
  void showGiftViewAndHideWithDelay(double seconds);
  bool couldBuyGift() override;
  void buyGift(const std::shared_ptr<YRKGiftMsgModel>& message) override;
  void recharge() override;
  void onFirstReceiveGiftData(const YRKGiftList& gifts) override;
  void animationWillStart() override;
  // --- Gift displays (YRKDodEdarViewController+GiftShow.cpp)
  static constexpr double kGiftBannerLift = 360, kAnchorGiftBannerLift = 345;
  void setupGiftShow();
  void showGift(const std::shared_ptr<YRKGiftMsgModel>& message);
  // A SendPresent push: the gift's display and its chat line (unknown gifts are dropped).
  void presentReceived(const IMSendPresentRspMessage& push);
  void cleanGiftShow();
  const std::shared_ptr<YRKGiftPanelView>& giftBanners() const { return presents_.banners(); }
  const std::shared_ptr<YRKGiftAnimationManager>& giftAnimations() const { return presents_.animations(); }
  void webviewSendGift() override;
  // The presents' state and views (the balance, the panel's moves, the Buys, the displays).
  const YRKDodEdarPresentsPart& presents() const { return presents_; }
  const std::shared_ptr<YRKGiftGivingView>& giftGivingView() const { return presents_.panel(); }
  YRKDodEdarGiftsManager* giftManager() const { return presents_.manager(); }
  const std::shared_ptr<ui::Button>& giftBtn() const { return presents_.button(); }
  // Buy requests sent whose answer has not come.
  int64_t buysAwaited() const { return presents_.buysAwaited(); }

  // --- Sharing and the card's actions (YRKDodEdarViewController+Share.cpp)
  static constexpr int64_t kShareOperation = 20242;
  static constexpr int64_t kReportOperation = 20240;
  static constexpr int64_t kMessageOperation = 20237;
  static constexpr int64_t kHomeOperation = 20239;
  static constexpr int64_t kShareButtonTag = 4;
  static constexpr double kSharePanelHeight = 130;
  // The share picture's limit in bytes: 32 KB, what a WeChat thumbnail may weigh.
  static constexpr int32_t kSharePictureLimit = 32 * 1024;
  static constexpr char kShareTitle[] = "【映台直播】聪明人看的直播，拥有澄光，你也可以！";
  static constexpr char kViewerIntroduction[] = "我在映台观看%@的直播间——%@，小伙伴们快来围观吧！";
  static constexpr char kAnchorIntroduction[] = "%@在映台开播啦，小伙伴们快来围观我的直播间吧！";
  static constexpr char kReportTaken[] = "举报成功";
  static constexpr char kReportFailed[] = "举报未成功";
  void setupShareButton();
  // Opens the share panel (once the group is joined, with an index page to share).
  void shareDodEdar();
  void onShareButtons(ui::Button& button) override;
  // The share's introduction (the viewer's or the anchor's).
  std::string shareIntroduction() const;
  void reportUser(YRKDodEdarUserView& card) override;
  // The report sheet's choice: 0 reports the anchor, anything else does nothing.
  void actionSheetClickedButtonAtIndex(int64_t index);
  void replyUser(YRKDodEdarUserView& card) override;
  std::shared_ptr<YRKHotShareView> shareView() const;
  const std::shared_ptr<ui::Button>& shareBtn() const { return shareBtn_; }
  const std::string& shareString() const { return shareString_; }

  // --- Views
  void showUserCard();
  // The user's private messages, once the group is joined: the live server's "/pm/index" page
  // with the user's browser token or "NoToken" (YRKDodEdarCardRequests::privateMessagesUrl) in
  // the in-app browser; operation 20237.
  void privateMessage();

  // Exit view and user card delegates.
  void dodEdarExitRoom(YRKDodEdarExitView& view) override;
  void dodEdarGoAnchorHome(YRKDodEdarExitView& view) override;
  void attentionUser(YRKDodEdarUserView& card) override;
  void unAttentionUser(YRKDodEdarUserView& card) override;
  void sendPrivateMessage(YRKDodEdarUserView& card) override;
  void goUserHomePage(YRKDodEdarUserView& card) override;

  // --- Fields
  const std::string& roomId() const { return roomId_; }
  void setRoomId(std::string v) { roomId_ = std::move(v); }
  const std::string& viewId() const { return viewId_; }
  void setViewId(std::string v) { viewId_ = std::move(v); }
  const fnd::Value& liveInfo() const { return liveInfo_; }
  void setLiveInfo(fnd::Value v) { liveInfo_ = std::move(v); }
  const std::string& waitImageName() const { return waitImageName_; }
  bool isStopDodEdar() const { return isStopDodEdar_; }
  bool userIsJoinedRoom() const { return userIsJoinedRoom_; }
  bool isQAV_timeout() const { return isQAV_timeout_; }
  bool hasLeftRoom() const { return leftRoom_; }
  double startLoadingTime() const { return startLoadingTime_; }
  int32_t balance() const { return presents_.balance(); }
  int32_t shutuplefttime() const { return chat_.shutupSeconds(); }
  int32_t currentupnumber() const { return barrage_.pending(); }
  void setCurrentupnumber(int32_t n) { barrage_.setPending(n); }
  int64_t framesShown() const { return framesShown_; }
  // Whether the room login granted picture and sound (qavRoomAllow ran).
  bool pictureAllowed() const { return pictureAllowed_; }
  const std::shared_ptr<MultiIMTools>& messageTools() const { return messageTools_; }
  const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo() const { return roomInfo_; }
  const std::shared_ptr<IMGetOwnerInfoRspMessage>& ownerInfo() const { return ownerInfo_; }
  void setOwnerInfo(std::shared_ptr<IMGetOwnerInfoRspMessage> info) { ownerInfo_ = std::move(info); }
  const std::shared_ptr<GL_AVViewController>& avCtr() const { return avCtr_; }
  const std::shared_ptr<ui::View>& gaussianView() const { return gaussianView_; }
  const std::shared_ptr<ui::Label>& loadLabel() const { return loadLabel_; }
  const std::shared_ptr<ui::Button>& closeBtn() const { return closeBtn_; }
  const std::shared_ptr<ui::Label>& onlineLabel() const { return onlineLabel_; }
  const std::shared_ptr<ui::Button>& anchorBadge() const { return anchorBadge_; }
  std::shared_ptr<YRKDodEdarExitView> exitView();
  std::shared_ptr<YRKDodEdarUserView> userCard();
  const std::shared_ptr<fnd::Timer>& pingTimer() const { return pingTimer_; }
  const std::shared_ptr<fnd::Timer>& loveTimer() const { return loveTimer_; }
  const std::shared_ptr<ui::ScrollView>& contentScrollView() const { return contentScrollView_; }
  const std::shared_ptr<ui::View>& upperBackView() const { return upperBackView_; }
  const std::shared_ptr<ui::View>& toolView() const { return toolView_; }
  const std::shared_ptr<ui::View>& topBgView() const { return topBgView_; }
  // The chat's state and views (the list, its frames, the banner, the input bar, the mute).
  const YRKDodEdarChatPart& chat() const { return chat_; }
  const std::shared_ptr<DodEdarInputAccessoryView>& dodEdarInput() const { return chat_.input(); }
  const std::shared_ptr<ui::TableView>& msgtableview() const { return chat_.table(); }
  const std::vector<std::shared_ptr<MessageView>>& messageViewArray() const { return chat_.lines(); }
  const std::shared_ptr<ui::View>& newmsgalert() const { return chat_.pill(); }
  const std::shared_ptr<OwnerMessageView>& ownermsgview() const { return chat_.banner(); }
  bool bTableviewNeedScroll() const { return chat_.following(); }
  bool bKeyboardShow() const { return chat_.keyboardShown(); }
  int32_t newmsgnumber() const { return chat_.newCount(); }
  double spaceH() const { return spaceH_; }
  gfx::Rect msgtableviewInitRect() const { return chat_.initRect(); }
  gfx::Rect msgtableviewShowOwnerMsgRect() const { return chat_.ownerMsgRect(); }
  gfx::Rect msgtableviewShowNewMsgAlertRect() const { return chat_.newMsgAlertRect(); }
  void setShutuplefttime(int32_t seconds) { chat_.setShutupSeconds(seconds); }
  const std::string& levelString() const { return chat_.level(); }
  // The page's latest alert (shown or dismissed).
  const std::shared_ptr<ui::AlertView>& shownAlert() const { return shownAlert_; }

 protected:
  // Makes the page the floating audio sign opens (the viewer page).
  virtual std::function<std::shared_ptr<YRKDodEdarViewController>()> roomPageFactory() const;
  // The live account and the audio/video manager this page works with (the environment's).
  virtual YRKHpAccountManager& account() const;
  virtual YRKAVManager& av() const;
  // A picture reached the video view (the loading cover's failure waits for the first).
  void countFrame() { ++framesShown_; }
  // Whether the page's chat texts go out as barrage texts (the anchor's do).
  virtual bool sendsBarrage() const { return false; }
  // A page without a network (tests, the gallery) taken as if its group were joined.
  void setUserIsJoinedRoom(bool joined) { userIsJoinedRoom_ = joined; }
  // The anchor's page: no turn before the composer or an envelope's page, and envelopes sent
  // while it is hidden leave no line.
  virtual bool isAnchorPage() const { return false; }
  // Whether the tool bar offers the present button (the anchor's does not).
  virtual bool offersPresents() const { return true; }
  // The end-of-room steps: stopped (when `stop`), the room-ended view over the page, the
  // audio/video room left (when `leaveAV`), an open pop-up closed.
  void endOfRoom(bool leaveAV, bool stop);

 private:
  // The alert of this page ("提示"); `then` with the button index once dismissed.
  void showAlert(const std::string& message, const std::string& cancel, const std::string& other,
                 std::function<void(int64_t)> then);
  // An alert whose dismissal closes the room. On a hidden page: the room is left at once and the
  // alert waits for the page to come back.
  void closingAlert(const std::string& message);
  // Leaves the group and the audio/video room without popping the page.
  void leaveRoomInPlace();
  void popSelf();
  void showPricePrompt(const std::shared_ptr<IMRoomLoginRspMessage>& reply);
  void redirect(const std::string& url);
  void buildViews();
  void observeNotifications();
  void stopObservingNotifications();
  // Runs `step` after `seconds` unless the page disappears first.
  void later(double seconds, std::function<void(YRKDodEdarViewController&)> step);
  void onFrame(const sdk::AVVideoFrame& frame);
  void updateOnline();
  void setupChatCallbacks();
  void submitChat(DodEdarInputAccessoryView& bar);
  // The sender's name of a chat line: its name, "游客" for a guest, else its id.
  static std::string senderName(const std::string& name, const std::string& id);
  // The level of the page's member record of `account` (empty: none).
  std::string memberLevel(const std::string& account) const;
  void queueNotice(const std::string& message, const std::string& time, int32_t type, int32_t duration);
  void showNextNotice();
  void setupTopAreaCallbacks();
  void setupBriberyCallbacks();
  void presentBriberyComposer(int32_t balance);
  void briberyRefused(int32_t code);
  // A red envelope someone sent to the room: its page opens over a shown page; the chat line.
  void briberySent(const std::string& name, const std::string& account, const std::string& level,
                   const std::string& url);
  void openBriberyPage(const std::string& url);
  void topAreaRoomInfo(const IMGetRoomInfoRspMessage& reply);
  void topAreaRoomInfoPush(const IMRoomInfoRspMessage& push);
  void styleTagButton(ui::Button& button, const IMOwnerTag& tag);
  void setupGiftCallbacks();
  void balanceReceived(int32_t balance);
  // The tool bar and the close button down out of sight (0.2 s), then `then`.
  void lowerToolBarAndCloseButton(std::function<void()> then);
  void shareOn(int64_t tag, const gfx::Image& picture);
  void closeSharePanel();
  double legendLabelWidth(int32_t number, bool withMinimum) const;
  // The portrait places of the tags, the ticket badge and the member strip for a screen whose
  // shorter side is `S`, the strip ending `rightRoom` short of the screen's right edge.
  void placePortraitTopArea(double S, double rightRoom);

  std::string roomId_, viewId_, waitImageName_ = "hot_play_back_default";
  fnd::Value liveInfo_ = fnd::Value::dictionary();
  bool isStopDodEdar_ = false, userIsJoinedRoom_ = false, isQAV_timeout_ = false;
  bool forceRotate_ = false, isHorizonState_ = false, leftRoom_ = false, observing_ = false;
  int64_t lastOri_ = 1;
  double startLoadingTime_ = 0;
  int64_t framesShown_ = 0;
  bool pictureAllowed_ = false;
  std::string titleString_, shareString_, ownerNameString_;
  fnd::Value messageTagsArray_ = fnd::Value::array();
  std::shared_ptr<MultiIMTools> messageTools_;
  std::function<void(const std::string&)> chatRoomJoinedCB_;
  std::shared_ptr<IMGetRoomInfoRspMessage> roomInfo_;
  std::shared_ptr<IMGetOwnerInfoRspMessage> ownerInfo_;
  std::shared_ptr<GL_AVViewController> avCtr_;
  std::shared_ptr<ui::View> gaussianView_;
  std::shared_ptr<ui::ImageView> loadImg_;
  std::shared_ptr<fnd::Timer> loadingTimer_;
  std::shared_ptr<bool> loadingFailureArmed_;  // the pending loading failure
  std::shared_ptr<ui::Button> hvSwitch_, horSwitch_, audioBtn_;
  std::shared_ptr<ui::AlertView> netAlertView_;
  double netChangeAlertTimeinterval_ = 0;
  // The network question armed by the entry has not been looked at yet (the page went before).
  bool netCheckPending_ = false;
  std::function<void(bool)> rotateCallBack_;
  std::shared_ptr<ui::View> introduceView_;
  std::shared_ptr<ui::View> shareView_;  // the share panel while it is open
  std::shared_ptr<YRKHotShareView> shareSender_;  // the panel of the last share, which hears its answer
  std::shared_ptr<ui::Label> loadLabel_, onlineLabel_;
  std::shared_ptr<ui::Button> closeBtn_, anchorBadge_;
  std::shared_ptr<fnd::Timer> pingTimer_, loveTimer_;
  std::shared_ptr<bool> delayed_;             // live while delayed calls aimed at the page count
  std::shared_ptr<bool> backgroundTimeout_;   // the armed background time-out
  ui::Application::BackgroundTaskIdentifier backgroundTask_ = 0;
  std::optional<std::string> pendingAlert_;   // a closing alert kept for the page's return
  bool loginWhenShown_ = false;               // a room login to ask once the page is back
  std::shared_ptr<ui::AlertView> shownAlert_;
  std::shared_ptr<fnd::Timer> activityCloseTimer_;

  // Layers and chat.
  std::shared_ptr<ui::ScrollView> contentScrollView_;
  std::shared_ptr<ui::View> upperBackView_, topBgView_, toolView_;
  std::shared_ptr<ui::Button> speakBtn_;
  YRKDodEdarChatPart chat_;
  YRKDodEdarBarragePart barrage_;
  double spaceH_ = 0;
  bool bNotShowPopOver_ = true;

  YRKDodEdarPresentsPart presents_;
  YRKDodEdarEnvelopePart envelopes_;
  std::shared_ptr<ui::Button> shareBtn_;

  // Top area.
  std::shared_ptr<ui::Button> attentionBtn_, firstTagBtn_, secondTagBtn_, privilegeBtn_;
  std::shared_ptr<ui::ImageView> anchorIcon_;
  std::shared_ptr<ui::Label> statusLabel_;
  std::shared_ptr<DodEdarUserlistView> userListView_;
  std::shared_ptr<DodEdarLumiTicketView> lumiTicketView_;
};

}  // namespace yrk
