#include "LiveTour.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BarrageViews.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "KeyedArchiver.h"
#include "UIKit/Window.h"
#include "CMLiveHeaderCell.h"
#include "DLUserManagement.h"
#include "UIKit/Button.h"
#include "UIKit/Toast.h"
#include "UIKit/WebView.h"
#include "YRKAccountNotifications.h"
#include "YRKAlertAdverView.h"
#include "YRKAnchorViewController.h"
#include "YRKBriberyMoneyViewController.h"
#include "YRKHPCommWebAlertView.h"
#include "YRKLiveHomeViewController.h"
#include "YRKLiveListViewController.h"
#include "YRKDodEdarViewController.h"
#include "YRKProjectContext.h"
#include "YRKSegmentControl.h"

namespace yrk {

namespace live_tour_detail {

// How long a walk waits for a room's entry, picture or reply: an entry signs in, joins the group
// and the audio/video room, which under the sanitizers on a loaded machine takes its time.
constexpr double kRoomPatience = 60;

std::shared_ptr<YRKLiveHomeViewController> home(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLiveHomeViewController>(walker.page());
}

bool openHome(YRKTourWalker& walker) {
  if (!walker.tapRootTab("映台")) return false;
  if (!walker.waitUntil([&] { return home(walker) && home(walker)->headerCell(); })) return false;
  // The home's pop-up advertisement comes as the page shows.
  walker.settle();
  closeLiveAdvert(walker);
  return true;
}

// What a grid page still lacks: rooms on show (or, when `emptyIsFine`, an answer).
std::string gridMissing(const std::shared_ptr<YRKLiveGridPage>& page, const char* what) {
  if (!page) return std::string(what) + " is not on screen";
  if (!page->curlist()) return std::string(what) + ": no room list yet";
  if (page->curlist()->roomCount() == 0) return std::string(what) + ": no rooms";
  return {};
}

// Opens the live home on its first category and taps the room `roomId` there (the first room
// when empty), scrolled into view first.
bool openRoom(YRKTourWalker& walker, const std::string& roomId = "") {
  if (!openHome(walker)) return false;
  auto& seg = *home(walker)->headerCell()->seg();
  if (seg.selectedSegmentIndex() != 0) {
    const gfx::Rect first = seg.getSegmentFrameAtIndex(0);
    walker.driver().tapAt(seg, {first.midX(), first.midY()});
    walker.settle();
  }
  int64_t index = -1;
  walker.waitUntil([&] {
    auto list = home(walker)->curlist();
    if (!list) return false;
    for (size_t i = 0; i < list->roomCount(); ++i)
      if (roomId.empty() || list->roomList()[i]["RoomId"].str() == roomId) {
        index = int64_t(i);
        return true;
      }
    return false;
  }, kRoomPatience);
  if (index < 0) return false;
  auto& grid = *home(walker)->collectionView();
  const gfx::Rect item = grid.layout().frameForItemAtIndexPath({0, index});
  grid.setContentOffset({0, std::max(0.0, item.y() - 60)});
  walker.settle();
  // A pop-up advertisement that came with new data while the rooms were awaited.
  closeLiveAdvert(walker);
  return walker.driver().tapAt(grid, {item.midX(), item.midY()});
}

std::shared_ptr<YRKDodEdarViewController> room(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKDodEdarViewController>(walker.page());
}

std::string roomMissing(YRKTourWalker& walker) {
  auto page = room(walker);
  if (!page) return "the live room is not on screen";
  if (page->framesShown() > 0) {
    // Frames that came are not yet a picture a person sees: the video view must have drawn one.
    if (page->avCtr() && page->avCtr()->showsPicture()) return {};
    std::string missing = "the live room got " + std::to_string(page->framesShown()) + " frames but its video shows none";
    if (auto video = page->avCtr()) {
      missing += " (" + std::to_string(video->glkView() ? video->glkView()->displayCount() : 0) + " displays";
      if (video->shaderManager().state() != GL_AVShaderManager::kStateOpen)
        missing += "; the GL opening stopped at state " + std::to_string(video->shaderManager().state()) + ": " +
                   video->shaderManager().lastLog();
      missing += ")";
    }
    return missing;
  }
  // How far the entry got, so that a room that never plays says where it stopped.
  std::string missing = "the live room shows no picture yet";
  if (auto alert = page->shownAlert()) missing += " (alert: " + alert->message() + ")";
  if (page->hasLeftRoom()) missing += "; the room was left";
  if (page->isStopDodEdar()) missing += "; the entry was stopped";
  missing += page->userIsJoinedRoom() ? "; group joined" : "; group not joined";
  missing += page->pictureAllowed() ? "; room login granted" : "; room login not granted";
  missing += "; av state " + std::to_string(YRKDodEdarViewController::environment().av().avState());
  missing += ", error " + std::to_string(YRKDodEdarViewController::environment().av().avError());
  return missing;
}

// A person closes the first-run guide when it covers the room ("我知道了").
void dismissGuide(YRKTourWalker& walker) {
  auto page = room(walker);
  if (!page || !page->introduceView()) return;
  if (auto ok = page->introduceView()->viewWithIdentifier("dodedar-guide-ok")) walker.tapView(*ok);
}

// A free room whose anchor shows a screen (every fifth room is one; 100005 is paid).
constexpr char kScreenRoom[] = "100010";
// A free room whose anchor shows a camera.
constexpr char kCameraRoom[] = "100002";

// Opens `roomId` and waits until it plays, the guide put away.
bool openPlaying(YRKTourWalker& walker, const std::string& roomId) {
  if (!openRoom(walker, roomId) || !walker.waitUntil([&] { return roomMissing(walker).empty(); }, kRoomPatience)) return false;
  dismissGuide(walker);
  return true;
}

std::shared_ptr<ui::View> audioSign() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  return window ? window->viewWithTag(YRKDodEdarViewController::kAudioSignTag) : nullptr;
}

// Opens the camera room and switches it to audio mode: the page goes, the sign comes.
bool toAudioMode(YRKTourWalker& walker) {
  if (!openPlaying(walker, kCameraRoom) || !walker.tapIdentifier("dodedar-audio")) return false;
  return walker.waitUntil([&] { return audioSign() && !room(walker); }, kRoomPatience);
}

// Opens the camera room's gift panel: the catalogue in its grid and the balance answered.
bool openGiftPanel(YRKTourWalker& walker) {
  if (!openPlaying(walker, kCameraRoom)) return false;
  if (!walker.waitUntil([&] { return room(walker) && room(walker)->giftGivingView() &&
                                     !room(walker)->giftGivingView()->items().empty(); }, kRoomPatience))
    return false;
  if (!walker.tapIdentifier("dodedar-gift")) return false;
  return walker.waitUntil([&] {
    auto page = room(walker);
    return page && page->giftGivingView()->isShowing() && page->giftGivingView()->balanceLabel()->attributedText() &&
           page->giftGivingView()->balanceLabel()->attributedText()->string() != "余额：--光币";
  }, kRoomPatience);
}

// Picks the gift `id` in the open panel and taps "发送" `taps` times.
bool sendGift(YRKTourWalker& walker, int32_t id, int taps) {
  auto page = room(walker);
  if (!page) return false;
  std::shared_ptr<YRKGiftItemView> item;
  for (const auto& i : page->giftGivingView()->items())
    if (i->giftModel()->giftId() == id) item = i;
  if (!item || !walker.tapView(*item)) return false;
  for (int i = 0; i < taps; ++i)
    if (!walker.tapView(*page->giftGivingView()->sendButton())) return false;
  return true;
}

// The banner of `giftName` in the room's banner stack, once it has shown its first count (or
// settled, for a plain gift); null while none.
std::shared_ptr<YRKGiftMsgView> shownBanner(YRKTourWalker& walker, const std::string& giftName) {
  auto page = room(walker);
  if (!page || !page->giftBanners()) return nullptr;
  for (const auto& banner : page->giftBanners()->slots())
    if (banner && banner->giftMsg() && banner->giftMsg()->model() && banner->giftMsg()->model()->giftName() == giftName &&
        banner->curHitCount() > 0)
      return banner;
  return nullptr;
}

bool giftPlaying(YRKTourWalker& walker) {
  auto page = room(walker);
  return page && page->giftAnimations() && page->giftAnimations()->isPlaying();
}

std::string giftPanelMissing(YRKTourWalker& walker) {
  auto page = room(walker);
  if (!page) return "the live room is not on screen";
  auto panel = page->giftGivingView();
  if (!panel || !panel->isShowing()) return "the gift panel is not open";
  if (panel->items().empty()) return "the gift panel shows no gifts";
  return {};
}

// The room whose members and guests chat on the local run (the launcher's scripted chat).
constexpr char kChatRoom[] = "100001";

// Opens the chat room and waits until it plays and shows at least `lines` chat lines.
bool openChat(YRKTourWalker& walker, size_t lines) {
  if (!openRoom(walker, kChatRoom)) return false;
  const bool shown =
      walker.waitUntil([&] { return roomMissing(walker).empty() && room(walker)->messageViewArray().size() >= lines; }, kRoomPatience);
  dismissGuide(walker);
  return shown;
}

// The texts of the room's chat lines.
std::vector<std::string> chatLines(YRKTourWalker& walker) {
  std::vector<std::string> out;
  if (auto page = room(walker))
    for (const auto& line : page->messageViewArray()) out.push_back(line->messageLabel()->attributedText()->string());
  return out;
}

bool hasLineEnding(YRKTourWalker& walker, const std::string& text) {
  for (const std::string& line : chatLines(walker))
    if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) return true;
  return false;
}

// Types `text` into the room's chat input and sends it.
bool sendChat(YRKTourWalker& walker, const std::string& text) {
  auto page = room(walker);
  if (!page || !walker.tapIdentifier("dodedar-speak")) return false;
  auto field = page->dodEdarInput()->textView();
  if (!walker.waitUntil([&] { return field->isFirstResponder(); })) return false;
  return walker.driver().typeText(*field, text) && walker.driver().tapReturn();
}

// The barrage items flying on the room's board.
size_t barrageFlying(YRKTourWalker& walker) {
  auto page = room(walker);
  if (!page || !page->barrageContext()) return 0;
  size_t n = 0;
  for (const auto& lane : page->barrageContext()->foregroundChannelArray())
    for (const auto& item : lane) n += item->stageState() == BarrageBaseView::kFlying;
  return n;
}

// The hearts rising in the room.
size_t heartsShown(YRKTourWalker& walker) {
  auto page = room(walker);
  if (!page || !page->contentScrollView()) return 0;
  size_t n = 0;
  for (const auto& v : page->contentScrollView()->subviews()) n += v->identifier() == "dodedar-heart";
  return n;
}

std::string chatMissing(YRKTourWalker& walker, size_t lines) {
  if (auto missing = roomMissing(walker); !missing.empty()) return missing;
  const size_t shown = room(walker)->messageViewArray().size();
  if (shown < lines) return "the room shows " + std::to_string(shown) + " chat lines";
  return {};
}

std::shared_ptr<YRKAnchorViewController> anchor(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKAnchorViewController>(walker.page());
}

// The user's own broadcast: the live home's broadcast button opens the anchor application
// page, whose "我要开播" link opens the anchor page; it waits for the camera's preview.
bool openAnchor(YRKTourWalker& walker) {
  if (!openHome(walker)) return false;
  auto button = home(walker)->rightButton();
  if (!button || !walker.tapView(*button)) return false;
  std::shared_ptr<ui::WebView> web;
  if (!walker.waitUntil([&] { return bool(web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"))); }))
    return false;
  // The page asks for its address once it is shown; a browser engine reports it only then.
  walker.waitUntil([&] { return !web->request().url.empty() && !web->isLoading(); });
  const std::string url = web->request().url;
  const size_t path = url.find("/reboback/zbapply/");
  if (path == std::string::npos) return false;
  web->loadRequest(url.substr(0, path) + "/reboback/zbapply/start?yrk_browser_url&goto=0&screen=192");
  return walker.waitUntil([&] { return anchor(walker) && anchor(walker)->previewFrames() >= 2; }, kRoomPatience);
}

std::string anchorMissing(YRKTourWalker& walker) {
  auto page = anchor(walker);
  if (!page) return "the anchor page is not on screen";
  if (!page->roomCreated()) {
    auto alert = page->shownAlert();
    return std::string("no room was made") + (alert ? " (alert: " + alert->message() + ")" : "");
  }
  if (page->previewFrames() == 0) return "the anchor page shows no preview";
  return {};
}

// Chooses row `index` of the anchor's control menu.
bool chooseAnchorRow(YRKTourWalker& walker, int index) {
  if (!openAnchor(walker)) return false;
  auto page = anchor(walker);
  if (!walker.tapView(*page->expadnButton()) || !page->menu()) return false;
  walker.settle();
  page->popViewDidSelectRowAtIndex(*page->menu(), index);
  if (page->menu()) page->menu()->dismiss(false);
  walker.settle();
  return true;
}

// The two programs of a broadcast (README, "A broadcast between two programs"): what each saw
// of the other.
struct BroadcastSeen {
  bool viewerLine = false;              // the anchor: the viewer's greeting reached its chat
  bool frames = false, chat = false;    // the viewer: the picture's number went on; its greeting
  bool muted = false, flipped = false;  // the viewer: the sound went silent; the back camera came
};
BroadcastSeen& broadcastSeen() {
  static BroadcastSeen seen;
  return seen;
}
constexpr char kBroadcastGreeting[] = "主播好，来看直播了";
constexpr char kDemoAnchor[] = "quill_demo";

// The anchor's program: broadcasts, waits for the viewer's greeting, then mutes and, a while
// later, turns to the back camera, and keeps broadcasting while the viewer looks.
bool broadcastAsAnchor(YRKTourWalker& walker) {
  auto& seen = broadcastSeen();
  if (!openAnchor(walker)) return false;
  seen.viewerLine = walker.waitUntil([&] { return hasLineEnding(walker, kBroadcastGreeting); }, 240);
  if (!seen.viewerLine) return false;
  auto page = anchor(walker);
  page->switchMute();
  walker.waitUntil([] { return false; }, 8);
  page->switchFontBackCrema();
  walker.waitUntil([] { return false; }, 20);
  return true;
}

// The viewer's program: finds the demo anchor's room on the live home (its program started
// first), watches the picture's number go on, greets the anchor, then hears the sound go silent
// and sees the back camera's picture.
bool watchBroadcast(YRKTourWalker& walker) {
  auto& seen = broadcastSeen();
  std::string roomId;
  if (!openHome(walker)) return false;
  walker.waitUntil([&] {
    if (auto list = home(walker)->curlist())
      for (size_t i = 0; i < list->roomCount(); ++i)
        if (list->roomList()[i]["OwnerAccount"].str() == kDemoAnchor) roomId = list->roomList()[i]["RoomId"].str();
    return !roomId.empty();
  }, kRoomPatience);
  if (roomId.empty() || !openRoom(walker, roomId)) return false;
  if (!walker.waitUntil([&] { return room(walker) && room(walker)->framesShown() >= 2; }, 30)) return false;
  const int64_t first = room(walker)->framesShown();
  seen.frames = walker.waitUntil([&] { return room(walker)->framesShown() >= first + 20; }, 30);
  // The viewer's first room brings the guide (with the picture's request, before its frames),
  // which covers the room's buttons until put away.
  dismissGuide(walker);
  seen.chat = sendChat(walker, kBroadcastGreeting) &&
              walker.waitUntil([&] { return hasLineEnding(walker, kBroadcastGreeting); }, kRoomPatience);
  auto* context = YRKDodEdarViewController::environment().av().context();
  auto* audio = context ? context->audioCtrl() : nullptr;
  seen.muted = audio && walker.waitUntil([&] { return audio->lastLevel() == 0; }, 60);
  seen.flipped = walker.waitUntil([&] {
    auto page = room(walker);
    return page && page->avCtr()->avData() && page->avCtr()->avData()->rotate == 3;
  }, 60);
  return seen.frames && seen.chat && seen.muted && seen.flipped;
}

std::string broadcastMissing(bool anchorSide) {
  const auto& seen = broadcastSeen();
  if (anchorSide) return seen.viewerLine ? std::string() : "the viewer's greeting did not come";
  if (!seen.frames) return "the picture's number did not go on";
  if (!seen.chat) return "the greeting was not sent";
  if (!seen.muted) return "the anchor's sound did not go silent";
  if (!seen.flipped) return "the back camera's picture did not come";
  return {};
}

// The red-envelope composer over the anchor's page, opened from its tool bar's button; it waits
// for the balance the room server answers.
std::shared_ptr<YRKBriberyMoneyViewController> composer(YRKTourWalker& walker) {
  if (auto page = std::dynamic_pointer_cast<YRKBriberyMoneyViewController>(walker.page())) return page;
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  return nav ? std::dynamic_pointer_cast<YRKBriberyMoneyViewController>(nav->presentedViewController()) : nullptr;
}

bool openComposer(YRKTourWalker& walker, const std::string& count, const std::string& total) {
  // A composer or an envelope's page left by an earlier step is put away first.
  if (auto left = composer(walker)) left->dismissViewController(false);
  YRKHPCommWebAlertView::removeLoadingAverALert();
  walker.settle();
  if (!openAnchor(walker) || !walker.tapIdentifier("anchor-redpack")) return false;
  if (!walker.waitUntil([&] { return composer(walker) && composer(walker)->isVisible(); })) return false;
  auto page = composer(walker);
  const bool typed = walker.driver().typeText(*page->briberyNumber(), count) &&
                     walker.driver().typeText(*page->briberyTotal(), total) &&
                     walker.driver().typeText(*page->briberyInfo(), "主播发红包啦");
  page->briberyInfo()->resignFirstResponder();
  walker.settle();
  return typed;
}

// The anchor's newest chat line that carries a red envelope.
std::shared_ptr<MessageView> envelopeLine(YRKTourWalker& walker) {
  auto page = anchor(walker);
  if (!page) return nullptr;
  const auto& lines = page->messageViewArray();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (!(*it)->briberyUrl().empty()) return *it;
  return nullptr;
}

// An envelope sent from the composer: the room server's announcement comes back as a chat line
// and opens the envelope's page over the room.
bool sendAndOpenEnvelope(YRKTourWalker& walker) {
  if (!openComposer(walker, "2", "200") || !walker.tapView(*composer(walker)->briberyButton())) return false;
  return walker.waitUntil([&] { return envelopeLine(walker) != nullptr; }, kRoomPatience);
}

std::string envelopePageMissing(YRKTourWalker&) {
  auto window = ui::WindowRegistry::shared().keyWindow();
  auto web = window ? std::dynamic_pointer_cast<ui::WebView>(window->viewWithTag(YRKHPCommWebAlertView::kWebViewTag)) : nullptr;
  if (!web) return "no envelope page over the room";
  if (web->isLoading() || web->evaluateJavaScript("document.title").empty()) return "the envelope page has not loaded";
  return {};
}

// The room with the anchor's activity link (the local run's): the carousel's link tapped opens
// the activity page over the lower part of the room.
constexpr char kActivityRoom[] = "100003";

bool openActivity(YRKTourWalker& walker) {
  if (!openRoom(walker, kActivityRoom) || !walker.waitUntil([&] { return roomMissing(walker).empty(); }, kRoomPatience)) return false;
  auto page = room(walker);
  if (!walker.waitUntil([&] { return page->carouselView() && !page->carouselView()->isHidden(); }, 15)) return false;
  return walker.tapView(*page->carouselView());
}

std::string activityMissing(YRKTourWalker& walker) {
  auto page = room(walker);
  if (!page) return "the room is not on screen";
  auto web = std::dynamic_pointer_cast<ui::WebView>(page->view()->viewWithTag(YRKDodEdarViewController::kActivityTag));
  if (!web) return "no activity page over the room";
  if (web->isLoading() || web->evaluateJavaScript("document.title").empty()) return "the activity page has not loaded";
  return {};
}

// How often `text` has been shown as a toast in this run.
size_t toastCount(const std::string& text) {
  const auto& shown = ui::ToastCenter::shared().shownTexts();
  return size_t(std::count(shown.begin(), shown.end(), text));
}

// The toasts of a step's answer seen before the step began.
std::map<std::string, size_t>& toastsBefore() {
  static auto* kept = new std::map<std::string, size_t>();
  return *kept;
}

void noteToasts(std::initializer_list<const char*> texts) {
  for (const char* text : texts) toastsBefore()[text] = toastCount(text);
}

bool newToast(const std::string& text) { return toastCount(text) > toastsBefore()[text]; }

constexpr char kWeChatShared[] = "分享到微信 成功！";

// Opens the camera room's share panel from the tool bar and taps "分享到微信": the WeChat
// application (the run's fake, which keeps the share as a file) takes the share and the panel
// tells its answer.
bool shareRoom(YRKTourWalker& walker) {
  noteToasts({kWeChatShared});
  if (!openPlaying(walker, kCameraRoom)) return false;
  if (!walker.waitUntil([&] { return room(walker) && !room(walker)->shareString().empty(); }, kRoomPatience)) return false;
  if (!walker.tapIdentifier("dodedar-share") || !walker.settle()) return false;
  auto panel = room(walker)->shareView();
  auto* wechat = panel ? panel->buttonWithTag(YRKShareView::kWXSession) : nullptr;
  return wechat && walker.tapView(*wechat);
}

std::string shareMissing(YRKTourWalker& walker) {
  auto page = room(walker);
  if (!page) return "the room is not on screen";
  if (page->shareView()) return "the share panel is still open";
  return newToast(kWeChatShared) ? std::string() : "WeChat has not taken the share";
}

// The chat room's anchor card, its "举报", and "举报" of the sheet that asks.
bool reportAnchor(YRKTourWalker& walker) {
  noteToasts({YRKDodEdarViewController::kReportTaken, YRKDodEdarViewController::kReportFailed});
  if (!openChat(walker, 1) || !walker.tapView(*room(walker)->anchorBadge())) return false;
  // The room never rests (its chat and pictures move on): the walk waits for what it taps.
  if (!walker.waitUntil([&] { return room(walker)->userCard() && room(walker)->ownerInfo(); }, kRoomPatience))
    return false;
  if (!walker.tapTextIn(*room(walker)->userCard(), "举报") ||
      !walker.waitUntil([&] { return walker.driver().isAlertShown(); }, kRoomPatience))
    return false;
  walker.waitUntil([] { return false; }, 1);  // the sheet slides in before it takes a finger
  return walker.driver().answerAlert("举报");
}

std::string reportMissing(YRKTourWalker& walker) {
  if (!room(walker)) return "the room is not on screen: " + (walker.page() ? std::string(walker.page()->className()) : std::string("no page"));
  if (newToast(YRKDodEdarViewController::kReportFailed)) return "the report was refused";
  if (newToast(YRKDodEdarViewController::kReportTaken)) return {};
  // A toast still on screen holds the answer's back.
  const auto& toasts = ui::ToastCenter::shared();
  return "the report has no answer yet (on screen: \"" + toasts.currentText() + "\", " +
         std::to_string(toasts.queuedTexts().size()) + " waiting)";
}

// What the coin step came to: the account its registration made, and what it lacked when the
// walk could go no further (for its check to tell).
struct CoinsTrail {
  std::string registered;
  std::string lacking;
};

CoinsTrail& coinsTrail() {
  static auto* kept = new CoinsTrail();
  return *kept;
}

// The coin reward after a registration: logged out, the person logs in with WeChat for the first
// time, which registers a new account with its coins; "提交" on its password page shows them.
bool earnRegistrationCoins(YRKTourWalker& walker) {
  auto& trail = coinsTrail();
  trail = {};
  auto& user = DLUserManagement::sharedDLUserManagement();
  if (user.isLogin()) user.clearUserInfo();
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapIdentifier("LeftMenuAvatar") ||
      !walker.tapText("微信登录"))
    return false;
  // A WeChat person without an account gets the password page of the one just made; one with an
  // account is logged straight in. The new account is logged in before its page is pushed, so the
  // walk waits for the page alone.
  const auto passwordPage = [&] { return YRKTourChecks::pageIs(walker.page(), "YRKOneKeyRegistrationViewController"); };
  walker.waitUntil([&] { return passwordPage().empty(); }, 20);
  if (const std::string shown = passwordPage(); !shown.empty()) {
    trail.lacking = user.isLogin() ? "WeChat logged \"" + user.userName() + "\" straight in: no registration"
                                   : "no password page came: " + shown;
    return true;
  }
  trail.registered = user.userName();
  walker.settle();
  auto field = ui::test::find(ui::test::Query::withIdentifier("OneKeyPassword"));
  if (!field || !walker.driver().typeText(*field, "Quill@2026") || !walker.tapText("提交")) return false;
  trail.lacking = "no coin reward over the window";
  return true;
}

std::string coinsMissing(YRKTourWalker& walker) {
  if (walker.find("YRKGetHVCoinsView", false)) return {};
  const auto& lacking = coinsTrail().lacking;
  return lacking.empty() ? "no coin reward over the window" : lacking;
}

// Back to the tour's own account, logged in as "account-login" does.
std::optional<YRKTourStep> accountLogin() {
  for (auto& step : YRKTour::shared().steps())
    if (step.name == "account-login") return step;
  return std::nullopt;
}

// A step that needs a logged-in user, walked alone from a fresh start, logs in first as a person
// would ("account-login"'s walk, until its login pages closed), then starts from the start again.
bool asTheToursUser(YRKTourWalker& walker) {
  if (DLUserManagement::sharedDLUserManagement().isLogin()) return true;
  const auto login = accountLogin();
  if (!login || !login->walk(walker)) return false;
  if (!walker.waitUntil([&] { return login->missing(walker).empty(); }, kRoomPatience)) return false;
  walker.backToStart();
  return true;
}

// Whatever the coin step came to, the later steps need the tour's own user: the reward still over
// the window is tapped away (it would take every later tap), the login its registration then
// makes is let finish (its answer would log the new account in over the tour's own), then the
// person logs out and in again.
bool loginAgain(YRKTourWalker& walker) {
  auto& user = DLUserManagement::sharedDLUserManagement();
  // A reward that comes while the first goes (the registration's login may bring its own) is
  // tapped away too, as a person taps each.
  bool waitedForLogin = false;
  for (int shown = 0; shown < 3; ++shown) {
    auto coins = walker.find("YRKGetHVCoinsView", false);
    if (!coins) break;
    size_t logins = 0;
    auto observer = fnd::NotificationCenter::defaultCenter().addObserverForName(
        kUserLoginSuccessNotification, nullptr, [&logins](const fnd::Notification&) { ++logins; });
    walker.tapView(*coins);
    if (!std::exchange(waitedForLogin, true)) walker.waitUntil([&] { return logins > 0; }, kRoomPatience);
    fnd::NotificationCenter::defaultCenter().removeObserver(observer);
    walker.settle();
  }
  if (walker.find("YRKGetHVCoinsView", false)) return false;
  if (user.isLogin()) user.clearUserInfo();
  const auto login = accountLogin();
  return login && login->walk(walker);
}

std::string loginAgainMissing(YRKTourWalker& walker) {
  const auto login = accountLogin();
  if (!login) return "the tour has no account login";
  if (auto missing = login->missing(walker); !missing.empty()) return missing;
  const auto& registered = coinsTrail().registered;
  if (!registered.empty() && DLUserManagement::sharedDLUserManagement().userName() == registered)
    return "the registered account \"" + registered + "\" is still logged in";
  return {};
}

}  // namespace live_tour_detail

bool openLiveRoom(YRKTourWalker& walker, const std::string& roomId) { return live_tour_detail::openRoom(walker, roomId); }

bool closeLiveAdvert(YRKTourWalker& walker) {
  auto popUp = std::dynamic_pointer_cast<YRKAlertAdverView>(walker.find("YRKAlertAdverView", false));
  if (!popUp) return false;
  auto close = popUp->closeImg();
  if (!walker.waitUntil([&] { return !close->isHidden() || popUp->isHidden(); }, 3) || popUp->isHidden()) return false;
  if (!walker.tapView(*close)) return false;
  walker.settle();
  return popUp->isHidden();
}

void registerLiveTourSteps(YRKTour& tour) {
  namespace d = live_tour_detail;
  tour.add({"live-home", 800, d::openHome,
            [](YRKTourWalker& walker) { return d::gridMissing(d::home(walker), "the live home"); }});
  tour.add({"live-home-category", 801,
            [](YRKTourWalker& walker) {
              if (!d::openHome(walker)) return false;
              auto& seg = *d::home(walker)->headerCell()->seg();
              if (seg.segments().size() < 2) return false;
              const gfx::Rect item = seg.getSegmentFrameAtIndex(1);
              return walker.driver().tapAt(seg, {item.midX(), item.midY()});
            },
            [](YRKTourWalker& walker) { return d::gridMissing(d::home(walker), "the second category"); }});
  tour.add({"live-home-redenvelope", 802,
            [](YRKTourWalker& walker) {
              if (!d::openHome(walker)) return false;
              auto page = d::home(walker);
              if (page->headerCell()->hbwrap()->isHidden()) return false;
              return walker.tapView(*page->headerCell()->hbBtn());
            },
            [](YRKTourWalker& walker) { return d::gridMissing(d::home(walker), "the red-envelope list"); }});
  tour.add({"live-followed", 810,
            [](YRKTourWalker& walker) { return walker.tapRootTab("映台") && walker.tapText("关注"); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLiveListViewController>(walker.page());
              if (!page) return "the followed rooms are not on screen";
              if (page->noLoginView() && !page->noLoginView()->isHidden()) return {};  // a guest's prompt
              if (!page->curlist()) return "the followed rooms: no answer yet";
              return {};
            }});
  // The rooms: a free room playing, a paid room's prompt, the anchor's card.
  tour.add({"live-room-free", 820, [](YRKTourWalker& walker) { return d::openRoom(walker); }, d::roomMissing});
  tour.add({"live-room-paid", 821, [](YRKTourWalker& walker) { return d::openRoom(walker, "100005"); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::room(walker);
              if (!page) return "the paid live room is not on screen";
              auto alert = page->shownAlert();
              if (!alert || !alert->isVisible()) return "the paid room asks nothing yet";
              return {};
            }});
  tour.add({"live-room-card", 822,
            [](YRKTourWalker& walker) {
              if (!d::openRoom(walker) || !walker.waitUntil([&] { return d::roomMissing(walker).empty(); }, 15))
                return false;
              d::dismissGuide(walker);
              return walker.tapView(*d::room(walker)->anchorBadge());
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::room(walker);
              if (!page || !page->userCard()) return "the anchor's card is not shown";
              return page->ownerInfo() ? std::string() : "the anchor's card has no anchor information yet";
            }});
  // The room's top area: following the anchor, the anchor's card from the legend, a member's home
  // page and the anchor's contribution page.
  tour.add({"live-chat-top-follow", 840,
            [](YRKTourWalker& walker) {
              if (!d::asTheToursUser(walker) || !d::openChat(walker, 1)) return false;
              auto page = d::room(walker);
              auto info = [&] { return page->roomInfo() && page->roomInfo()->ownerdiamond() > 0; };
              if (!walker.waitUntil(info, d::kRoomPatience)) return false;
              walker.settle(1);
              if (page->roomInfo()->isfollow() != "1" && !walker.tapView(*page->attentionBtn())) return false;
              // The room never rests (its chat comes every second): a settle is a pause here.
              if (!walker.waitUntil([&] { return page->roomInfo()->isfollow() == "1"; }, d::kRoomPatience)) return false;
              walker.settle(1);
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::roomMissing(walker); !missing.empty()) return missing;
              auto page = d::room(walker);
              if (page->roomInfo()->isfollow() != "1") return "the anchor is not followed";
              return page->attentionBtn()->alpha() == 0 ? std::string() : "the attention button is still shown";
            }});
  tour.add({"live-chat-top-card", 841,
            [](YRKTourWalker& walker) { return d::openChat(walker, 1) && walker.tapView(*d::room(walker)->anchorBadge()); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::room(walker);
              if (!page || !page->userCard()) return "the anchor's card is not shown";
              return page->ownerInfo() ? std::string() : "the anchor's card has no anchor information yet";
            }});
  tour.add({"live-chat-top-member", 842,
            [](YRKTourWalker& walker) {
              if (!d::openChat(walker, 1)) return false;
              auto page = d::room(walker);
              // The member list changes while the room is live (members come and go between the
              // look and the tap), so the member is looked for again before each of a few taps.
              for (int attempt = 0; attempt < 3; ++attempt) {
                int64_t index = -1;
                walker.waitUntil([&] {
                  const auto& members = page->userListView()->listArray();
                  for (size_t i = 0; i < members.size(); ++i)
                    if (!members[i].accounturl().empty()) index = int64_t(i);
                  return index >= 0;
                }, d::kRoomPatience);
                if (index < 0) return false;
                auto& list = *page->userListView()->listView();
                const gfx::Rect item = list.layout().frameForItemAtIndexPath({0, index});
                list.setContentOffset({std::max(0.0, item.x() - 10), 0});
                walker.settle();
                if (walker.tapViewAt(list, {item.midX(), item.midY()}) &&
                    walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKCommonWebViewController"); }, 5))
                  return true;
              }
              return false;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              return page && page->isKindOf("YRKCommonWebViewController") ? std::string() : "no member page opened";
            }});
  tour.add({"live-chat-top-badge", 843,
            [](YRKTourWalker& walker) {
              if (!d::openChat(walker, 1)) return false;
              auto page = d::room(walker);
              if (!walker.waitUntil([&] { return !page->lumiTicketView()->jumpUrl().empty(); }, d::kRoomPatience)) return false;
              return walker.tapView(*page->lumiTicketView()->button());
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              return page && page->isKindOf("YRKCommonWebViewController") ? std::string() : "no contribution page opened";
            }});
  // The room's chat: lines followed as they come, held when pulled back, a text sent, one refused.
  tour.add({"live-chat-following", 830, [](YRKTourWalker& walker) { return d::openChat(walker, 3); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::chatMissing(walker, 3); !missing.empty()) return missing;
              return d::room(walker)->bTableviewNeedScroll() ? std::string() : "the chat list does not follow";
            }});
  tour.add({"live-chat-sent", 832,
            [](YRKTourWalker& walker) { return d::openChat(walker, 1) && d::sendChat(walker, "老师讲得好"); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::roomMissing(walker); !missing.empty()) return missing;
              return d::hasLineEnding(walker, "：老师讲得好") ? std::string() : "the sent text is not in the chat";
            }});
  tour.add({"live-chat-refused", 833,
            [](YRKTourWalker& walker) { return d::openChat(walker, 1) && d::sendChat(walker, "这里有违禁词"); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::roomMissing(walker); !missing.empty()) return missing;
              return d::hasLineEnding(walker, "管理员：您发送的消息中带有敏感词汇") ? std::string()
                                                                                  : "the refusal is not in the chat";
            }});
  // Barrage texts of the scripted room fly across the board over the video.
  tour.add({"live-chat-barrage", 834,
            [](YRKTourWalker& walker) {
              return d::openChat(walker, 1) && walker.waitUntil([&] { return d::barrageFlying(walker) >= 1; }, d::kRoomPatience);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::roomMissing(walker); !missing.empty()) return missing;
              return d::barrageFlying(walker) >= 1 ? std::string() : "no barrage flies on the board";
            }});
  // Presents: the panel from the room's present button, a plain gift sent and seen in the chat,
  // combo taps gathered into one purchase while the round button counts down.
  tour.add({"live-gift-panel", 870, d::openGiftPanel, d::giftPanelMissing});
  tour.add({"live-gift-send", 871,
            [](YRKTourWalker& walker) {
              return d::openGiftPanel(walker) && d::sendGift(walker, 3, 1) &&
                     walker.waitUntil([&] { return d::hasLineEnding(walker, "赠送了1个棒棒糖"); }, d::kRoomPatience);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::giftPanelMissing(walker); !missing.empty()) return missing;
              return d::hasLineEnding(walker, "赠送了1个棒棒糖") ? std::string() : "the sent gift is not in the chat";
            }});
  tour.add({"live-gift-combo", 872,
            [](YRKTourWalker& walker) {
              return d::openGiftPanel(walker) && d::sendGift(walker, 5, 3) &&
                     walker.waitUntil([&] { return d::hasLineEnding(walker, "赠送了1个香吻"); }, 4);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::giftPanelMissing(walker); !missing.empty()) return missing;
              if (!d::room(walker)->giftGivingView()->sendButton()->isTiming()) return "the combo button does not count down";
              return d::hasLineEnding(walker, "赠送了1个香吻") ? std::string() : "the combo purchase is not in the chat";
            }});
  // What the room shows of a gift: the combo's banner counting, and a fireworks gift playing
  // full screen over the video, behind the open panel.
  tour.add({"live-gift-banner", 873,
            [](YRKTourWalker& walker) {
              return d::openGiftPanel(walker) && d::sendGift(walker, 5, 3) &&
                     walker.waitUntil([&] { return d::shownBanner(walker, "香吻") != nullptr; }, d::kRoomPatience);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::roomMissing(walker); !missing.empty()) return missing;
              return d::shownBanner(walker, "香吻") ? std::string() : "no combo banner shows the sent gift";
            }});
  tour.add({"live-gift-animation", 874,
            [](YRKTourWalker& walker) {
              if (!d::openGiftPanel(walker) || !d::sendGift(walker, 6, 1) ||
                  !walker.waitUntil([&] { return d::giftPlaying(walker); }, d::kRoomPatience))
                return false;
              // A second in, the first burst is in the sky.
              const double started = fnd::Clock::monotonic();
              return walker.waitUntil([&] { return fnd::Clock::monotonic() - started >= 1 && d::giftPlaying(walker); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::roomMissing(walker); !missing.empty()) return missing;
              return d::giftPlaying(walker) ? std::string() : "no full-screen gift display plays";
            }});
  // The user's own broadcast: opened from the live home, the room made and the preview shown,
  // the menu's microphone, camera and beauty rows, and the stop.
  tour.add({"live-anchor-open", 860, d::openAnchor, d::anchorMissing});
  tour.add({"live-anchor-menu", 861,
            [](YRKTourWalker& walker) {
              return d::openAnchor(walker) && walker.tapView(*d::anchor(walker)->expadnButton());
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::anchorMissing(walker); !missing.empty()) return missing;
              return d::anchor(walker)->menu() ? std::string() : "the anchor's menu is not open";
            }});
  tour.add({"live-anchor-mute", 862, [](YRKTourWalker& walker) { return d::chooseAnchorRow(walker, 0); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::anchorMissing(walker); !missing.empty()) return missing;
              return YRKDodEdarViewController::environment().av().isMute() ? std::string() : "the microphone is not muted";
            }});
  tour.add({"live-anchor-flip", 863, [](YRKTourWalker& walker) { return d::chooseAnchorRow(walker, 1); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::anchorMissing(walker); !missing.empty()) return missing;
              return d::anchor(walker)->avCtr()->isBackCrema() ? std::string() : "the camera was not flipped";
            }});
  tour.add({"live-anchor-beauty", 864, [](YRKTourWalker& walker) { return d::chooseAnchorRow(walker, 2); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::anchorMissing(walker); !missing.empty()) return missing;
              return d::anchor(walker)->beautyOverlay() ? std::string() : "the beauty slider is not shown";
            }});
  tour.add({"live-anchor-stop", 865,
            [](YRKTourWalker& walker) {
              if (!d::openAnchor(walker)) return false;
              if (auto overlay = d::anchor(walker)->beautyOverlay()) overlay->removeFromSuperview();
              if (!walker.tapView(*d::anchor(walker)->closeBtn())) return false;
              return walker.waitUntil([&] { return !d::anchor(walker); }, 15);
            },
            [](YRKTourWalker& walker) -> std::string {
              return d::anchor(walker) ? "the anchor page is still on screen" : std::string();
            }});
  // A broadcast between two programs (README): QUILLON_BROADCAST=anchor or viewer adds that
  // side's step; the tour of one program has neither, as nobody would be on the other side.
  const char* side = std::getenv("QUILLON_BROADCAST");
  if (side && std::string(side) == "anchor")
    tour.add({"live-broadcast-anchor", 866, d::broadcastAsAnchor, [](YRKTourWalker&) { return d::broadcastMissing(true); }});
  if (side && std::string(side) == "viewer")
    tour.add({"live-broadcast-watch", 867, d::watchBroadcast, [](YRKTourWalker&) { return d::broadcastMissing(false); }});
  // Taps on the room are likes: hearts rise at the right, and the love timer sends them.
  // Red envelopes from the anchor's tool bar: the composer warns of a total beyond the balance;
  // an envelope sent comes back as a chat line and its page opens over the room.
  tour.add({"live-gift-envelope", 890,
            [](YRKTourWalker& walker) { return d::openComposer(walker, "2", "99999"); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::composer(walker);
              if (!page) return "the red-envelope composer is not open";
              return page->warning().empty() ? "the composer shows no warning" : std::string();
            }});
  tour.add({"live-gift-envelope-open", 891,
            [](YRKTourWalker& walker) { return d::asTheToursUser(walker) && d::sendAndOpenEnvelope(walker); },
            d::envelopePageMissing});
  tour.add({"live-gift-activity", 894, d::openActivity, d::activityMissing});
  // The room shared to WeChat from its share panel; the anchor reported from the card.
  tour.add({"live-room-share", 884, d::shareRoom, d::shareMissing});
  tour.add({"live-card-report", 885, d::reportAnchor, d::reportMissing});
  // A first WeChat login registers an account and shows its coin reward; then the tour's own
  // account again.
  tour.add({"live-gift-coins", 898, d::earnRegistrationCoins, d::coinsMissing});
  tour.add({"live-gift-coins-relogin", 899, d::loginAgain, d::loginAgainMissing});
  tour.add({"live-chat-hearts", 835,
            [](YRKTourWalker& walker) {
              if (!d::openChat(walker, 1)) return false;
              auto page = d::room(walker);
              // Three taps on the free space just above the barrage.
              auto& layer = *page->upperBackView();
              const gfx::Point free{layer.bounds().width() / 2, page->barrageRect().y() - 30};
              for (int i = 0; i < 3; ++i)
                if (!walker.driver().tapAt(layer, free)) return false;
              return walker.waitUntil([&] { return d::heartsShown(walker) >= 1; }, 3);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::roomMissing(walker); !missing.empty()) return missing;
              // The hearts are gone after their 3 s; the likes they stood for have been sent.
              return d::room(walker)->likesSent() >= 3 ? std::string() : "the likes were not sent";
            }});
  // A screen room turns to landscape by its "横屏" button.
  tour.add({"live-room-landscape", 850,
            [](YRKTourWalker& walker) {
              if (!d::openPlaying(walker, d::kScreenRoom)) return false;
              auto page = d::room(walker);
              if (!walker.waitUntil([&] { return !page->hvSwitch()->isHidden(); }, d::kRoomPatience)) return false;
              return walker.tapIdentifier("dodedar-landscape") && walker.waitUntil([&] { return page->isHorizonState(); });
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::room(walker);
              if (!page) return "the screen room is not on screen";
              return page->isHorizonState() ? std::string() : "the room is not turned to landscape";
            }});
  // Audio mode: the page goes, the sound stays, the floating sign waits on the window.
  tour.add({"live-room-audio", 851, [](YRKTourWalker& walker) { return d::toAudioMode(walker); },
            [](YRKTourWalker& walker) -> std::string {
              if (d::room(walker)) return "the room page is still shown";
              return d::audioSign() ? std::string() : "no audio sign on the window";
            }});
  // The sign brings the room back, which plays on.
  tour.add({"live-room-audio-sign", 852,
            [](YRKTourWalker& walker) {
              if (!d::toAudioMode(walker)) return false;
              auto sign = d::audioSign();
              // The sign fades in before it takes a finger.
              return sign && walker.waitUntil([&] { return sign->alpha() >= 1; }, 3) && walker.tapView(*sign);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (d::audioSign()) return "the audio sign is still on the window";
              return d::roomMissing(walker);
            }});
  // Over a cellular connection the room asks before it plays on. The phone leaves the Wi-Fi for
  // the walk, and comes back to it once the question shows.
  tour.add({"live-room-network-alert", 853,
            [](YRKTourWalker& walker) {
              fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWWAN);
              // A new cellular connection lets the rooms ask again; an earlier walk of this run
              // may have answered the question already.
              YRKDodEdarViewController::environment().av().setShowNetAlertFlag(true);
              const bool asked = d::openRoom(walker, d::kCameraRoom) && walker.waitUntil([&] {
                auto page = d::room(walker);
                return page && page->netAlertView() && page->netAlertView()->isVisible();
              }, d::kRoomPatience);
              fnd::Reachability::setStatusOverride(std::nullopt);
              return asked || d::room(walker) != nullptr;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::room(walker);
              if (!page) return "the live room is not on screen";
              if (page->netAlertView() && page->netAlertView()->isVisible()) return {};
              // What the room shows instead tells why it did not ask.
              if (const auto& other = page->shownAlert(); other && other->isVisible())
                return "the room shows \"" + other->message() + "\" instead";
              if (page->isStopDodEdar()) return "the room stopped without asking";
              const auto& av = YRKDodEdarViewController::environment().av();
              return "the room asks nothing (audio/video visible " + std::to_string(av.isVisible()) + ", may ask " +
                     std::to_string(av.showNetAlertFlag()) + ", model " + std::to_string(av.avModel()) + ", state " +
                     std::to_string(av.avState()) + ")";
            }});
  // The guide of an installation's first room (the walk before has seen it: this step starts as
  // a first run).
  tour.add({"live-room-guide", 854,
            [](YRKTourWalker& walker) {
              KeyedArchiver::removeArchiverFileWithKey(YRKDodEdarViewController::kIntroduceKey);
              return d::openRoom(walker, d::kCameraRoom) &&
                     walker.waitUntil([&] { return d::room(walker) && d::room(walker)->introduceView(); }, d::kRoomPatience);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::room(walker);
              if (!page || !page->introduceView()) return "no guide over the room";
              return page->msgtableview()->isHidden() ? std::string() : "the chat list does not wait for the guide";
            }});
}

}  // namespace yrk
