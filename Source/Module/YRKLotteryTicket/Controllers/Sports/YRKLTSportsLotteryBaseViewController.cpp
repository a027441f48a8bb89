/*
 * Runs the sports betting page: a list of matches by day with option buttons in the rows, a title
 * menu of plays, an analysis row under a match and a bottom bar that counts the choice. The model
 * holds the lists, the current play and the chosen matches, while the page turns taps into model
 * calls and redraws from it. A load goes from refreshData through the subclass's requestNetData to
 * vcMsgCenterProcess, which parses the answer and hands it to the main queue, where
 * takeReplyOnMain and endLoad finish it. Subclasses supply the plays, the request and the parsing,
 * as the football page at the end does. The model is made in initExtendedData, which has to run
 * before the view is built.
 */
#include "YRKLTSportsLotteryBaseViewController.h"

#include "YRKLTDGGDViewController.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "NSDictionary+DLMessageCenter.h"
#include "ShellStandInPages.h"
#include "UIKit/Application.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TextLayer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTAnalysisDataProvider.h"
#include "YRKLTDataProvider.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryFilterViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotterySingleFieldViewController.h"
#include "YRKLTSplitTransition.h"
#include "YRKLTZcLotteryCathecticViewController.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTSportsResultPages.h"
#include "YRKLTUIUtil.h"
#include "YRKLTWorldCupTransferViewController.h"

namespace yrk {

namespace YRKLTSportsLotteryBaseViewController_detail {

// The tags tell the page's alerts apart in alertButtonClicked, which acts on the closing alert
// alone; the other one just informs.
constexpr int64_t kCloseAlertTag = 8101;
constexpr int64_t kMostAlertTag = 8102;
constexpr const char* kLivePage = kMatchLivePageClass;

// The key of a match's analysis provider: "section-row" of its list position.
std::string providerKey(const ui::IndexPath& ip) {
  // Section 1, row 3 gives "1-3". The provider is stored under this key when the analysis row is
  // built and removed under it when the row closes, so both sides must pass the model's index path
  // and not the table's, which also counts opened analysis rows.
  return fnd::format("%d-%d", static_cast<int>(ip.section), static_cast<int>(ip.row));
}

// Holds the functions that build pages this code does not name itself. The code that calls a maker
// first copies it under the mutex and runs it after the lock is released, so a maker may take its
// time or set another maker without blocking on itself.
struct Makers {
  std::mutex mutex;
  YRKLTSportsLotteryBaseViewController::PageMaker singleGame;
  YRKLTSportsLotteryBaseViewController::TransferPageMaker transfer;
};

// The object is created on first use and is never deleted, so it can still be reached while other
// static objects are being destroyed at exit.
Makers& makers() {
  static Makers* m = new Makers;
  return *m;
}

// One 320th of the screen's width, the measure the layout is written in: 1 on a screen 320 wide,
// about 1.17 on one 375 wide.
double unit() { return ui::Screen::main().bounds().width() / 320; }

// The column header of a play: "赛事" over the match column, then the play's captions over its
// option area.
ui::ViewPtr columnHeader(const YRKLTSportsLotteryPlayTypeBase& play) {
  // A play without captions has no header at all; resetTopHeaderView takes the null as the order
  // to slide an old header away.
  const std::vector<std::string> captions = play.topHeaderCaptions();
  if (captions.empty()) return nullptr;
  // c is where the option area starts and A is its width up to a margin of 4. On a screen 320 wide
  // u is 1, c is 74 and A is 242.
  const double S = ui::Screen::main().bounds().width(), u = S / 320, c = 70 * u + 4, A = S - 4 - c;
  auto header = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, S, 25});
  header->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  header->setTag(YRKLTSportsLotteryBaseViewController::kTopHeaderTag);
  // Frames and captions are paired by position, so the match column's frame has to come first and
  // the branches below must add theirs in the order of the play's captions.
  std::vector<gfx::Rect> frames = {{0, 5, 70 * u, 20}};
  const int64_t game = play.gameTypeId();
  if (game == 127) {
    // This play has an extra narrow column before its three options, so the options start 20 units
    // further right. At width 320, c2 is 94 and A2 is 222, which puts the four frames at x = 74,
    // 104, 168 and 242.
    const double c2 = c + 20 * u, A2 = S - 4 - c2;
    frames.push_back({c, 5, 20 * u + 10, 25});  // "让球" stands taller than the others
    frames.push_back({c2 + 10, 5, A2 / 3 - 10, 20});
    frames.push_back({c2 + A2 / 3, 5, A2 / 3, 20});
    frames.push_back({c2 + 2 * A2 / 3, 5, S - (c2 + 2 * A2 / 3), 20});
  } else if (game == 128 || game == 121) {
    frames.push_back({c + 10, 5, A / 3 - 10, 20});
    frames.push_back({c + A / 3, 5, A / 3, 20});
    // The last column takes all that is left up to the screen's edge, the margin of 4 included: at
    // width 320 it starts at about 235.3 and is about 84.7 wide.
    frames.push_back({c + 2 * A / 3, 5, S - (c + 2 * A / 3), 20});
  } else if (game == 111) {
    // At width 320 q is 60.5 and the three captions start at x = 84, 164.5 and 245; the growing
    // offsets of 10, 30 and 50 spread them over the space of four quarters.
    const double q = (S - 8 - 70 * u) / 4;
    frames.push_back({c + 10, 5, q, 20});
    frames.push_back({c + q + 30, 5, q, 20});
    frames.push_back({c + 2 * q + 50, 5, q, 20});
  } else if (game == 112) {
    const double q = (S - 8 - 70 * u) / 4;
    // Four equal columns at x = 74, 134.5, 195 and 255.5 for width 320; the fourth is 64.5 wide
    // instead of 60.5 because it runs to the screen's edge.
    for (int i = 0; i < 4; ++i) frames.push_back({c + i * q, 5, i == 3 ? S - (c + 3 * q) : q, 20});
  } else if (game == 124) {
    // The offsets here scale with the screen, unlike those of the last branch. At width 320 both
    // branches give x = 104 and about 174.7; on wider screens they drift apart.
    frames.push_back({c + 30 * u, 5, A / 3 - 10 * u, 20});
    frames.push_back({c + A / 3 + 20 * u, 5, A / 3, 20});
  } else {
    frames.push_back({c + 30, 5, A / 3 - 10, 20});
    frames.push_back({c + A / 3 + 20, 5, A / 3, 20});
  }
  // The shorter of the two lists ends the loop: a caption without a frame is not drawn and a frame
  // without a caption stays unused.
  for (size_t i = 0; i < captions.size() && i < frames.size(); ++i) {
    auto layer = YRKLTUIUtil::createTextLayerWithFrame(frames[i], captions[i], 13, gfx::Color::fromRGB(130, 130, 130));
    layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
    header->layer()->addSublayer(layer);
  }
  return header;
}

}  // namespace YRKLTSportsLotteryBaseViewController_detail

namespace LTSB = YRKLTSportsLotteryBaseViewController_detail;

ui::ViewPtr YRKLTSportsLotteryBaseViewController::topHeaderView(const YRKLTSportsLotteryPlayTypeBase& play) {
  return LTSB::columnHeader(play);
}

// Until a maker is set, titleViewClick adds no single-game entry to the menu and
// viewCtrlSwitchToDGGDPlayStyle cannot open that list.
void YRKLTSportsLotteryBaseViewController::setSingleGamePageMaker(PageMaker maker) {
  std::lock_guard lock(LTSB::makers().mutex);
  LTSB::makers().singleGame = std::move(maker);
}

// Without a maker sportsLotteryDone still checks the choice and closes the analysis rows, but then
// stops without opening a page.
void YRKLTSportsLotteryBaseViewController::setTransferPageMaker(TransferPageMaker maker) {
  std::lock_guard lock(LTSB::makers().mutex);
  LTSB::makers().transfer = std::move(maker);
}

// Pairs with the openImageCache call in loadUIData. The cache is shared, and the memory warning
// closes it as well.
YRKLTSportsLotteryBaseViewController::~YRKLTSportsLotteryBaseViewController() {
  YRKLTSportsLotteryImageCache::sharedImageCache().closeImageCache();
}

// ---------------------------------------------------------------- creation and frame

void YRKLTSportsLotteryBaseViewController::initExtendedData() {
  // The plays come from functions the subclass overrides, and a base constructor could not reach
  // those overrides. That is why the model is built in this step after construction.
  YRKLotteryBaseViewController::initExtendedData();
  initPlayTypes();
}

void YRKLTSportsLotteryBaseViewController::initPlayTypes() {
  YRKLTSportsMatchListModel::Setup setup;
  setup.playTypes = playTypesOfTheSportsLottery();
  setup.serviceType = serviceType();
  setup.defaultGameTypeId = defaultGameTypeId();
  // The callbacks hold a bare this. They are stored in the model, which the page owns through a
  // unique_ptr, so the model must not pass them on to anything that outlives the page.
  setup.rememberedGameTypeId = [this] { return rememberedGameTypeId(); };
  setup.restoreGameTypeId = [this](int64_t id) { restoreGameTypeId(id); };
  model_ = std::make_unique<YRKLTSportsMatchListModel>(std::move(setup));
  // This is the page's own copy. titleViewClick may append the single-game entry to it, always at
  // the end, so the indexes of the plays before it still match the model's.
  titles_ = model_->titles();
}

// The page's view lies under the navigation bar: the table is its height less the bottom bar.
gfx::Rect YRKLTSportsLotteryBaseViewController::tableFrame() {
  // This is the list's frame when there is no column header; resetTopHeaderView takes the header's
  // height off it when there is one.
  const gfx::Rect b = view()->bounds();
  return {0, 0, b.width(), b.height() - kBottomHeight};
}

// This can run more than once in the life of the page, since the view may be let go and built
// again. What outlives the view (the model, the title view, the single-game list) is therefore
// reused here and not made anew.
void YRKLTSportsLotteryBaseViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  YRKLTSportsLotteryImageCache::sharedImageCache().openImageCache();
  // The page owns the controls and the controls own these closures, so a strong pointer in them
  // would keep the page alive in a cycle. A tap that comes after the page is gone finds an empty
  // pointer and does nothing.
  std::weak_ptr<YRKLTSportsLotteryBaseViewController> weak = sharedAs<YRKLTSportsLotteryBaseViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->closeSportsLottery();
      },
      "取消"));
  // The item is kept in a member because showSingleGameList later looks inside it for the filter
  // button.
  rightItem_ = YRKLTUIUtil::createNavFilterAndMoreButtonWithTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->showFilterView();
      },
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->showPlayIntroduction();
      });
  navigationItem().setRightBarButtonItem(rightItem_);

  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(207, 207, 207));
  const gfx::Rect table = tableFrame();
  accordionView_ = YRKLTSportsLotteryAccordionView::initWithFrame(table);
  accordionView_->setBackgroundColor(gfx::Color::clear());
  accordionView_->tableView()->setBackgroundColor(gfx::Color::clear());
  accordionView_->setIsSingleExpand(true);
  // The view takes its height under the navigation bar once shown: the table and the bar follow.
  accordionView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  accordionView_->setDataSource(sharedAs<YRKLTSportsLotteryBaseViewController>());
  accordionView_->setDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  root.addSubview(accordionView_);

  // The bottom bar.
  const double W = table.width();
  bottomView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, table.maxY(), W, kBottomHeight});
  bottomView_->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  bottomView_->setUserInteractionEnabled(true);
  // The flexible top margin keeps the bar at the bottom edge when the view changes height, while
  // the list above stretches.
  bottomView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  YRKLTUIUtil::ButtonLook clean;
  clean.title = "清空";
  clean.titleColor = gfx::Color::fromRGB(95, 95, 95);
  clean.font = gfx::Font::systemFont(16);
  bottomView_->addSubview(YRKLTUIUtil::createButton(
      {0, 0, 70, kBottomHeight},
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->sportsLotteryClean();
      },
      clean));
  bottomView_->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {70, 0, 1, kBottomHeight}));
  // Both labels start between the two 70-wide button areas; resetBottomTipView, called further
  // down, gives them their final frames for the current play.
  selectedLabel_ = YRKLTUIUtil::createLabelWithFrame({70, 5, W - 140, 20}, "", gfx::Color::fromRGB(95, 95, 95),
                                                     gfx::Font::systemFont(15));
  minAllowLabel_ = YRKLTUIUtil::createLabelWithFrame({70, 25, W - 140, 20}, "", gfx::Color::fromRGB(130, 130, 130),
                                                     gfx::Font::systemFont(13));
  bottomView_->addSubview(selectedLabel_);
  bottomView_->addSubview(minAllowLabel_);
  bottomView_->addSubview(
      YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {W - 70, 0, 1, kBottomHeight}));
  YRKLTUIUtil::ButtonLook done;
  done.title = "确定";
  done.titleColor = gfx::Color::fromRGB(226, 8, 7);
  done.font = gfx::Font::boldSystemFont(16);
  bottomView_->addSubview(YRKLTUIUtil::createButton(
      {W - 65, 7.5, 60, 35},
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->sportsLotteryDone();
      },
      done));
  root.addSubview(bottomView_);

  // The HUD is set up with each build of the view because receiveLowMemoryWarning destroys it.
  UIViewController_HUD::initHUD(*this);
  getTitleView();
  // A play set before the view existed skipped its metrics in setPlayTypeWithIndex, so the row
  // heights have to be worked out here before the list asks for them.
  if (model_->lotteryPlayType()) setupPlayTypeMetrics();
  resetBottomTipView();
  // The view built again after a memory warning let it go: the play's column header is put back
  // at once over the list shown before (a load still under way places it when it ends).
  if (requestsSent_ > 0 && !model_->requestOutstanding()) ui::View::performWithoutAnimation([this] { resetTopHeaderView(); });
  // ... and the single-game list, made before, goes back in the new view as it was shown.
  if (dgListVC_) {
    // The controller was made a child and its view got its resizing mask when it was first
    // created, so here only the frame and the place in the new root view are needed.
    // showSingleGameList then hides or shows it as dgShown_ says.
    const gfx::Rect b = view()->bounds();
    dgListVC_->view()->setFrame({0, 30, b.width(), b.height() - 30});
    root.addSubview(dgListVC_->view());
    showSingleGameList();
  }
}

void YRKLTSportsLotteryBaseViewController::getTitleView() {
  // The title view survives a rebuild of the page's view, and it stays in the navigation item with
  // its current title.
  if (titleView_) return;
  titleView_ = std::make_shared<NewTitleView>(gfx::Rect{0, 0, NewTitleView::kWidth, 44},
                                              std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  titleView_->setDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  titleView_->retsetArrowbgImg(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "YellowArrowDown.png", YRKLTUIUtil::navigationBarImageFolder()));
  titleView_->showArrow();
  const auto& play = model_->lotteryPlayType();
  titleView_->setTitleText(play ? play->name() : std::string(), std::nullopt);
  titleView_->resizeView();
  navigationItem().setTitleView(titleView_);
}

void YRKLTSportsLotteryBaseViewController::setCurTitleView(const std::shared_ptr<NewTitleView>& titleView) {
  YRKLotteryBaseViewController::setCurTitleView(titleView);
}

// A play asked for by a jump while the page was off screen is applied here. Without one, the page
// follows the model's game id if that belongs to another play than the current one.
void YRKLTSportsLotteryBaseViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  if (pendingPlayIndex_) {
    const size_t index = *pendingPlayIndex_;
    // The index is cleared before the switch, so the next appearance does not repeat it. An index
    // equal to the current play's is dropped without a new request.
    pendingPlayIndex_.reset();
    if (static_cast<int64_t>(index) != model_->currentPlayTypeIndex()) setPlayTypeWithIndex(index);
    return;
  }
  const int64_t index = model_->indexOfGameTypeId(model_->gameTypeId());
  // kNotFound has to be ruled out before the cast to size_t. For example, with play 0 current and
  // the model's game id at index 2, the page switches to play 2.
  if (index != model_->currentPlayTypeIndex() && index != YRKLTSportsMatchListModel::kNotFound)
    setPlayTypeWithIndex(static_cast<size_t>(index));
}

void YRKLTSportsLotteryBaseViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  // The HUD and the image cache given up here are set up again by loadUIData.
  UIViewController_HUD::destroyHUD(*this);
  YRKLTSportsLotteryImageCache::sharedImageCache().closeImageCache();
}

// ---------------------------------------------------------------- plays

void YRKLTSportsLotteryBaseViewController::setPlayTypeWithIndex(size_t index) {
  if (!model_) return;
  // Opened analysis rows belong to positions in the old list, so they are closed before the model
  // changes plays.
  if (accordionView_) accordionView_->clearExpandCells();
  // With Switched, the title, the metrics and the matches are all renewed. Any other outcome
  // reloads what is there: through the list's refresh control when matches are held, with a plain
  // request when there are none.
  const auto outcome = model_->setPlayTypeWithIndex(index);
  if (outcome == YRKLTSportsMatchListModel::PlaySwitch::Switched) {
    if (titleView_) {
      titleView_->setTitleText(model_->lotteryPlayType()->name(), std::nullopt);
      titleView_->resizeView();
    }
    // Without a view the metrics wait; loadUIData works them out when the view is built.
    if (isViewLoaded()) setupPlayTypeMetrics();
    refreshData(fnd::Value());
    return;
  }
  if (!model_->originDatas().empty() && accordionView_) {
    UIScrollView_RefreshControl::startManualRefresh(*accordionView_->tableView());
  } else {
    refreshData(fnd::Value());
  }
}

// Works out once per play what the list's methods then read for each row: the heights and the two
// flags. It has to run after every change of play, or the rows of the new play are laid out with
// the old one's heights. Without a play the former values stay.
void YRKLTSportsLotteryBaseViewController::setupPlayTypeMetrics() {
  const auto& play = model_->lotteryPlayType();
  if (!play) return;
  // The click statistics of the plays (every other, the mixed play included, counts as 4534).
  static const std::map<int64_t, int64_t> kStatistics = {
      {101, 4554}, {102, 4556}, {111, 4542}, {112, 4545}, {113, 4544}, {114, 4543}, {115, 4546}, {121, 4536}, {122, 4537},
      {123, 4538}, {124, 4539}, {128, 4535}, {131, 4548}, {132, 4549}, {133, 4551}, {134, 4550}, {135, 4552}};
  // Game 121 is in the table and counts as 4536; game 127 is not and falls back to 4534.
  const auto stat = kStatistics.find(model_->gameTypeId());
  YRKPageJumpServices::shared().addOperationItem(stat == kStatistics.end() ? 4534 : stat->second);
  normalCellHeight_ = YRKLTSportsLotteryBaseCell::heightForCellOfClass(rowClass());
  // The taller height is for a match with chosen options in a play that asks for it: a normal
  // height of 80 gives 110.
  additionCellHeight_ = normalCellHeight_ + 30;
  analysisCellHeight_ = YRKLTSportsLotteryAnalysisBaseCell::heightForAnalysisCellOfClass(play->sportsLotteryAnalysisCellClass());
  isNeedPopupController_ = play->isNeedPopupController();
  isNeedChangeCellHeight_ = play->isNeedChangeCellHeight();
}

std::string YRKLTSportsLotteryBaseViewController::rowClass() const {
  // The class named by the play wins, and the game's default class is used when it names none. The
  // name also serves as the reuse identifier and as the source of the row height, so rows and
  // heights always come from the same class.
  const auto& play = model_->lotteryPlayType();
  const std::string named = play ? play->sportsLotteryCellClass() : std::string();
  return named.empty() ? YRKLTSportsLotteryBaseCell::rowClassOfGame(model_->gameTypeId()) : named;
}

ui::ViewPtr YRKLTSportsLotteryBaseViewController::topHeader() {
  // The header is found by its tag in the view and is not kept in a member. Clearing the tag is
  // therefore enough to make a departing header invisible to the rest of the page.
  return isViewLoaded() ? view()->viewWithTag(kTopHeaderTag) : nullptr;
}

void YRKLTSportsLotteryBaseViewController::resetTopHeaderView() {
  // Old header and new one decide what happens: both swap in place, only an old one slides out,
  // only a new one slides in, and with neither nothing moves.
  if (!isViewLoaded() || !accordionView_) return;
  auto old = topHeader();
  auto fresh = model_->lotteryPlayType() ? topHeaderView(*model_->lotteryPlayType()) : nullptr;
  const gfx::Rect table = tableFrame();
  if (old && fresh) {
    // The new header takes the old one's frame, so the list stays where it is. It is inserted
    // before the old one goes, because the old one is the view it is placed above.
    fresh->setFrame(old->frame());
    view()->insertSubviewAboveSubview(fresh, old.get());
    old->removeFromSuperview();
  } else if (old) {
    // The header slides up off the page as the list rises under it; a load meanwhile no longer
    // finds it.
    old->setTag(0);
    const gfx::Rect from = old->frame();
    auto accordion = accordionView_;
    ui::View::animate(
        0.3,
        [&] {
          accordion->setFrame(table);
          // A header at y = 0 with height 25 has maxY 25 and ends at y = -25, just out of sight.
          // The completion block holds the view until the animation ends and then removes it.
          old->setFrame({from.x(), -from.maxY(), from.width(), from.height()});
        },
        [old](bool) { old->removeFromSuperview(); });
  } else if (fresh) {
    // The header comes down from above the page and pushes the list down by its height.
    const gfx::Rect to = fresh->frame();
    fresh->setFrame({to.x(), -to.height(), to.width(), to.height()});
    view()->addSubview(fresh);
    auto accordion = accordionView_;
    ui::View::animate(0.3, [&] {
      fresh->setFrame(to);
      // With a header 25 high the list starts at y = 25 and loses 25 in height, so its lower edge
      // still meets the bottom bar.
      accordion->setFrame({table.x(), to.height(), table.width(), table.height() - to.height()});
    });
  }
}

// ---------------------------------------------------------------- title and menus

void YRKLTSportsLotteryBaseViewController::titleViewClick() {
  // The search keeps repeated taps from adding the entry twice. The maker is looked at with each
  // tap, so one set after the page was opened still counts.
  if (hasDanGuanGuDing_ && LTSB::makers().singleGame &&
      std::find(titles_.begin(), titles_.end(), kSingleGameTitle) == titles_.end())
    titles_.push_back(kSingleGameTitle);
  const double W = ui::Screen::main().bounds().width();
  const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
  // The menu is 142/320 of the screen wide and centred: at width 320 it starts at x = 89. It hangs
  // below the navigation bar, at y = 64, or at 44 when the status bar is hidden.
  auto menu = TitlePopMenuView::create({(W - W / 320 * 142) / 2, status + 44, W / 320 * 142, 112}, titles_);
  menu->setBackgroundColor(gfx::Color::clear());
  menu->setTag(kTitleMenuTag);
  // The single-game entry is the last title, so its index is taken from the end; it has no index
  // in the model.
  menu->setDefaultSelectIndex(dgShown_ ? titles_.size() - 1 : static_cast<uint64_t>(model_->currentPlayTypeIndex()));
  menu->setDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  addTitlePopMenuToTouchView(menu);
}

void YRKLTSportsLotteryBaseViewController::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string& title) {
  // The check on the left has to come first because it also switches the list. For the single-game
  // title it returns false, which keeps that entry's index, one past the plays, from reaching the
  // model.
  if (viewCtrlShouldClickTitleViewWithTitle(title) && index >= 0) setPlayTypeWithIndex(static_cast<size_t>(index));
}

bool YRKLTSportsLotteryBaseViewController::viewCtrlShouldClickTitleViewWithTitle(const std::string& title) {
  // Any title other than the single-game one also leaves the single-game list, so picking a play
  // always brings the matches back.
  const bool single = title == kSingleGameTitle;
  viewCtrlSwitchToDGGDPlayStyle(single);
  return !single;
}

void YRKLTSportsLotteryBaseViewController::viewCtrlSwitchToDGGDPlayStyle(bool on) {
  // The list is built the first time it is asked for and kept afterwards; switching it off only
  // hides it. If there is no maker, or it returns null, the method leaves before changing the
  // title or dgShown_.
  if (on && !dgListVC_) {
    PageMaker maker;
    {
      std::lock_guard lock(LTSB::makers().mutex);
      maker = LTSB::makers().singleGame;
    }
    if (!maker) return;
    dgListVC_ = maker();
    if (!dgListVC_) return;
    addChildViewController(dgListVC_);
    const gfx::Rect b = view()->bounds();
    dgListVC_->view()->setFrame({0, 30, b.width(), b.height() - 30});
    dgListVC_->view()->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    // It is added hidden; showSingleGameList below is the one place that decides what is seen.
    dgListVC_->view()->setHidden(true);
    view()->addSubview(dgListVC_->view());
  }
  dgShown_ = on && dgListVC_;
  showSingleGameList();
  if (dgShown_) {
    if (titleView_) titleView_->setTitleText(std::string(kSingleGameTitle), std::nullopt);
    // The single-game list is loaded again with every switch to it, provided its controller
    // implements Refreshable.
    if (auto refreshable = std::dynamic_pointer_cast<Refreshable>(dgListVC_)) refreshable->refreshData(fnd::Value());
  } else {
    if (titleView_ && model_->lotteryPlayType()) titleView_->setTitleText(model_->lotteryPlayType()->name(), std::nullopt);
  }
  if (titleView_) titleView_->resizeView();
}

// The single-game list in place of the matches, or the matches, as dgShown_ says.
void YRKLTSportsLotteryBaseViewController::showSingleGameList() {
  // Every view that depends on the mode is set from dgShown_, so this can be called again at any
  // time, as loadUIData does after rebuilding the view.
  if (accordionView_) accordionView_->setHidden(dgShown_);
  if (bottomView_) bottomView_->setHidden(dgShown_);
  if (auto header = topHeader()) header->setHidden(dgShown_);
  // The filter button is found by its caption among the item's subviews. If the caption changes,
  // this comparison has to change too, or the button stays visible over the single-game list.
  if (rightItem_ && rightItem_->customView())
    for (const auto& v : rightItem_->customView()->subviews())
      if (auto b = std::dynamic_pointer_cast<ui::Button>(v); b && b->titleForState(ui::ControlState::Normal) == "筛选")
        b->setHidden(dgShown_);
  if (dgListVC_) dgListVC_->view()->setHidden(!dgShown_);
}

// A page shown as the root of a presented navigation controller: that one goes.
void YRKLTSportsLotteryBaseViewController::dismissPresentedPage(ui::ViewController& page) {
  // Without a navigation controller the page itself is dismissed.
  ui::ViewControllerPtr host = page.navigationController()
                                   ? std::static_pointer_cast<ui::ViewController>(page.navigationController())
                                   : std::static_pointer_cast<ui::ViewController>(page.shared_from_this());
  host->dismissViewController(true);
}

void YRKLTSportsLotteryBaseViewController::dismissPage() { dismissPresentedPage(*this); }

void YRKLTSportsLotteryBaseViewController::closeSportsLottery() {
  // With nothing chosen there is nothing to lose and the page closes at once; otherwise the answer
  // arrives in alertButtonClicked.
  if (model_->selectedGameCount() == 0) {
    dismissPage();
    return;
  }
  showAlterWith("返回购彩大厅将清空所有已选的号码", "取消", "确定", LTSB::kCloseAlertTag);
}

void YRKLTSportsLotteryBaseViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  // Index 1 is the confirming button, the second caption passed in closeSportsLottery; cancelling
  // leaves the page and the choice as they are.
  if (alert.tag() == LTSB::kCloseAlertTag && index == 1) dismissPage();
}

void YRKLTSportsLotteryBaseViewController::showFilterView() {
  auto filter = CMViewController::create<YRKLTSportsLotteryFilterViewController>();
  filter->setController(sharedAs<YRKLTSportsLotteryBaseViewController>());
  filter->setGameTypeId(model_->gameTypeId());
  YRKLTUIUtil::presentViewController(std::make_shared<ui::NavigationController>(filter), *this);
}

// Titles and images are paired by position. The rules entry is first in one menu and second in the
// other, which is why introMenuClick goes by the title and ignores the index.
void YRKLTSportsLotteryBaseViewController::showPlayIntroduction() {
  // A page of single fixed matches has no joint purchases: the rules alone.
  if (hasDanGuanGuDing_)
    showMoreMenuWithFrame({"玩法介绍"}, {moreMenuImage("DigitalBet_introducedN.png")});
  else
    showMoreMenuWithFrame({"参与合买", "玩法介绍"},
                          {moreMenuImage("DigitalBet_chippedN.png"), moreMenuImage("DigitalBet_introducedN.png")});
}

void YRKLTSportsLotteryBaseViewController::introMenuClick(YRKLTIntroMenuView&, int64_t, const std::string& title) {
  if (title == "参与合买")
    jumpToJoinBuyWith(serviceType() == 201 ? 110 : 120);
  else
    jumpToPalyDescriptionWith(gameDescriptionType());
}

// ---------------------------------------------------------------- jumps

void YRKLTSportsLotteryBaseViewController::applyJumpArguments(const fnd::Value& arguments) {
  // A missing, non-numeric or negative index is ignored. With the page in a window the play
  // changes at once; otherwise the index waits for viewWillAppear, and a later jump before that
  // replaces it.
  const fnd::Value index = arguments["playTypeIndex"];
  if (!index.isNumber() || index.intValue() < 0) return;
  if (isViewLoaded() && view()->window())
    setPlayTypeWithIndex(static_cast<size_t>(index.intValue()));
  else
    pendingPlayIndex_ = static_cast<size_t>(index.intValue());
}

bool YRKLTSportsLotteryBaseViewController::performRedirectRequest(const std::string& name) {
  // False tells the caller that the name is not handled here.
  if (name != "refreshData") return false;
  refreshData(fnd::Value());
  return true;
}

// ---------------------------------------------------------------- the request round

void YRKLTSportsLotteryBaseViewController::refreshData(const fnd::Value& userInfo) {
  // The model is told of the request before anything is sent, so its state is ready when the
  // subclass builds the request and when the reply comes. The counter lets loadUIData tell a first
  // build of the view from a rebuild after a load.
  YRKLotteryBaseViewController::refreshData(userInfo);
  model_->beginRequest();
  ++requestsSent_;
  requestNetData();
}

void YRKLTSportsLotteryBaseViewController::requestNetData() {
  // Only the waiting display is shown here. A subclass calls this first and then sends its
  // request; endLoad takes the display away.
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
}

void YRKLTSportsLotteryBaseViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  using Kind = YRKLTSportsMatchListModel::ReplyKind;
  // Parsing happens on the thread the message comes on, and the model and the views are touched
  // only in the block sent to the main queue.
  const fnd::Value& message = notification.userInfo;
  const int64_t flag = NSDictionary_DLMessageCenter::msgCenterResponseFlag(message);
  // Only the market's 3004 answers are this page's.
  if (message.stringFor("DataSource") != "YRKMarket") return;
  Kind kind = Kind::Other;
  std::optional<std::vector<YRKLTSportsListPtr>> lists;
  if (flag == 1) {
    const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
    // A flag of 1 without an array of replies still counts as a failure. An array that yields no
    // matches stays Answered with no lists, and the model decides what that means.
    if (!replies.isArray()) {
      kind = Kind::Failed;
    } else {
      kind = Kind::Answered;
      for (size_t i = 0; i < replies.count(); ++i) {
        auto reply = replies[i].objectAs<YRKLTSubInterfaceBase>();
        if (!reply) continue;
        // The first reply with matches ends the search. Objects of another type, replies the
        // subclass does not know and empty lists are passed over.
        if (auto parsed = listsFromReply(*reply); parsed && !parsed->empty()) {
          lists = std::move(parsed);
          break;
        }
      }
    }
  } else if (flag == 0 || flag == 2 || flag == 4) {
    kind = Kind::Failed;
  }
  // The page may be closed before the main queue gets to the block; the reply is then dropped.
  std::weak_ptr<YRKLTSportsLotteryBaseViewController> weak = sharedAs<YRKLTSportsLotteryBaseViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, kind, lists = std::move(lists)]() mutable {
    if (auto self = weak.lock()) self->takeReplyOnMain(kind, std::move(lists));
  });
}

void YRKLTSportsLotteryBaseViewController::takeReplyOnMain(YRKLTSportsMatchListModel::ReplyKind kind,
                                                           std::optional<std::vector<YRKLTSportsListPtr>> lists) {
  using Outcome = YRKLTSportsMatchListModel::ReplyOutcome;
  // The model decides what the reply means. Ignored and AskAgain return before endLoad, so the
  // waiting display stays as it is. A failure shows its text and then ends the load like a
  // success, because the refresh control and the display have to be released in both cases.
  const Outcome outcome = model_->takeReply(kind, lists);
  switch (outcome) {
    case Outcome::Ignored:
      return;
    case Outcome::AskAgain:
      refreshData(fnd::Value());
      return;
    case Outcome::Failed:
      ui::ToastCenter::shared().show(kFailedText, 3.0);
      break;
    default:
      break;
  }
  endLoad();
}

void YRKLTSportsLotteryBaseViewController::refreshOriginDataWithNewestData(std::vector<YRKLTSportsListPtr> lists) {
  // Takes lists that come without a request of this page, and then redraws through the same ending
  // as a reply.
  model_->refreshOriginDataWithNewestData(std::move(lists));
  endLoad();
}

void YRKLTSportsLotteryBaseViewController::endLoad() {
  // Without a view there is nothing to redraw; a rebuilt view sets up its header and bar in
  // loadUIData.
  if (!isViewLoaded()) return;
  UIScrollView_RefreshControl::refreshDone(*accordionView_->tableView());
  // The header may animate the list's frame and the bar depends on the play, so both are brought
  // up to date before the rows are reloaded, and the waiting display goes last.
  resetTopHeaderView();
  resetBottomTipView();
  accordionView_->tableView()->reloadData();
  UIViewController_HUD::hideHudWithAnimation(*this, true);
}

void YRKLTSportsLotteryBaseViewController::refreshTableViewDidStartRefreshing(YRKLTSportsLotteryAccordionView&) {
  // The choice is saved before anything is cleared. The request follows 0.2 seconds later, after
  // the analysis rows have been closed below. The model gets beginRequest(true) first and then the
  // plain call inside refreshData, so the order of those two matters.
  model_->saveSelectionOnPlayType();
  std::weak_ptr<YRKLTSportsLotteryBaseViewController> weak = sharedAs<YRKLTSportsLotteryBaseViewController>();
  fnd::DispatchQueue::mainQueue().after(0.2, [weak] {
    if (auto self = weak.lock()) {
      self->model_->beginRequest(true);
      self->refreshData(fnd::Value());
    }
  });
  accordionView_->clearExpandCells();
}

// ---------------------------------------------------------------- filter and return

void YRKLTSportsLotteryBaseViewController::setFilteredDatas(std::vector<YRKLTSportsListPtr> lists,
                                                            std::optional<YRKLTSportsMatchListModel::Commands> commands) {
  // Only the shown lists and the filter's commands change; no request is sent. The analysis rows
  // are closed before the reload because their positions refer to the former lists.
  model_->setCurrentDatas(std::move(lists));
  model_->setCommands(std::move(commands));
  clearExpandData();
  reloadData();
}

void YRKLTSportsLotteryBaseViewController::clearExpandData() {
  if (accordionView_) accordionView_->clearExpandCells();
}

void YRKLTSportsLotteryBaseViewController::reloadData() {
  if (accordionView_) accordionView_->tableView()->reloadData();
}

void YRKLTSportsLotteryBaseViewController::transferControllerWillBack(std::optional<YRKLTIndexPath> indexPath) {
  // The position handed back is the tapped match's in the list as it was shown; a filter goes
  // now, so the match is looked up again in what is shown afterwards.
  const YRKLTSportsEntityPtr tapped =
      indexPath && indexPath->section >= 0 && indexPath->row >= 0
          ? model_->entityAt(static_cast<size_t>(indexPath->section), static_cast<size_t>(indexPath->row))
          : nullptr;
  // The match has to be fetched before this call, which may change the lists. For instance, row 5
  // of a filtered day can be row 12 of the full one, so the search below compares matches and not
  // positions.
  model_->transferControllerWillBack();
  reloadData();
  const auto& days = model_->currentDatas();
  for (size_t section = 0; tapped && accordionView_ && section < days.size(); ++section) {
    const auto& matches = days[section]->entities;
    const auto it = std::find_if(matches.begin(), matches.end(), [&](const auto& m) { return m->isEqual(*tapped); });
    if (it == matches.end()) continue;
    const auto row = static_cast<size_t>(it - matches.begin());
    // The hand-over closed every analysis row: table rows are the list's rows (none in a folded day).
    if (row < model_->numberOfRows(section))
      accordionView_->tableView()->scrollToRowAtIndexPath({static_cast<int64_t>(section), static_cast<int64_t>(row)},
                                                          ui::TableViewScrollPosition::Top, false);
    break;
  }
  // The texts are renewed even when no position was handed back or the match is no longer in the
  // list.
  setSelectedTexts();
}

// ---------------------------------------------------------------- the list

int64_t YRKLTSportsLotteryBaseViewController::numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) {
  return static_cast<int64_t>(model_->currentDatas().size());
}

int64_t YRKLTSportsLotteryBaseViewController::accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&,
                                                                                int64_t section) {
  // A negative section is caught first, since the cast to size_t would turn it into a huge index.
  return section < 0 ? 0 : static_cast<int64_t>(model_->numberOfRows(static_cast<size_t>(section)));
}

std::shared_ptr<YRKLTSportsLotteryAccordionCell>
YRKLTSportsLotteryBaseViewController::accordionViewCellForRowAtIndexPathModelIndexPath(
    YRKLTSportsLotteryAccordionView& accordion, const ui::IndexPath&, const ui::IndexPath& modelIndexPath) {
  // The row of the class the play names.
  const std::string identifier = rowClass();
  // A recycled row is used only if it really is of the expected type. The cell delegate is set
  // once, at creation, because a recycled row keeps it.
  auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryBaseCell>(
      accordion.tableView()->dequeueReusableCellWithIdentifier(identifier));
  if (!cell) {
    cell = YRKLTSportsLotteryBaseCell::makeRowOfClass(identifier, identifier);
    // A class name that makes no row still yields a plain cell, so the table always gets one.
    if (!cell) return std::make_shared<YRKLTSportsLotteryAccordionCell>(ui::TableViewCellStyle::Default, identifier);
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setCellDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  }
  const auto match = modelIndexPath.section >= 0 && modelIndexPath.row >= 0
                         ? model_->entityAt(static_cast<size_t>(modelIndexPath.section), static_cast<size_t>(modelIndexPath.row))
                         : nullptr;
  // A recycled row still carries its former position, and accordionViewRefreshCellWithTag builds
  // the analysis key from this one, so it has to be set each time.
  cell->setModelIndexPath(modelIndexPath);
  if (match) cell->setEntity(match);
  if (isNeedPopupController_ && match) {
    // Both branches are needed because a recycled row may last have shown a match in the other
    // state.
    if (match->cathectic->complexCount() > 0) cell->refresh();
    else cell->revert();
  }
  return cell;
}

std::shared_ptr<YRKLTSportsLotteryExpandCell>
YRKLTSportsLotteryBaseViewController::accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
    YRKLTSportsLotteryAccordionView& accordion, const ui::IndexPath&, const ui::IndexPath& modelIndexPath, int64_t) {
  const std::string className =
      model_->lotteryPlayType() ? model_->lotteryPlayType()->sportsLotteryAnalysisCellClass() : std::string();
  auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryAnalysisBaseCell>(
      accordion.tableView()->dequeueReusableCellWithIdentifier(className));
  if (!cell) cell = YRKLTSportsLotteryAnalysisBaseCell::makeRow(className, className);
  if (!cell) return std::make_shared<YRKLTSportsLotteryExpandCell>(ui::TableViewCellStyle::Default, className);
  cell->setDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  const auto match = modelIndexPath.section >= 0 && modelIndexPath.row >= 0
                         ? model_->entityAt(static_cast<size_t>(modelIndexPath.section), static_cast<size_t>(modelIndexPath.row))
                         : nullptr;
  if (!match) return cell;
  cell->setEntity(match);
  // The flag is raised when the row is opened and cleared here before the request, so building the
  // same analysis row again, after a scroll or a reload, does not ask twice.
  if (match->needLoadAnalysis) {
    match->needLoadAnalysis = false;
    cell->startActivityAnimation();
    auto provider = std::make_shared<YRKLTAnalysisDataProvider>(serviceType(), model_->gameTypeId(), match);
    provider->init();
    // The cell is made the delegate before the request goes out, so the answer has somewhere to
    // arrive. The local pointer ends with this block; the entry under the position's key is what
    // closing the row removes.
    provider->setDelegate(cell);
    provider->addToDataProviderCenterWithKey(LTSB::providerKey(modelIndexPath));
    provider->requestNetData();
  }
  return cell;
}

void YRKLTSportsLotteryBaseViewController::analysisShowMatchDetail(YRKLTSportsLotteryAnalysisBaseCell& cell) {
  if (!cell.entity() || !navigationController()) return;
  // The match live page opens on its analysis tab; its fast bet edits this match's options.
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(LTSB::kLivePage);
  // The page is made by its class name and used only through this interface; if the name gives no
  // page or one without the interface, nothing is opened.
  auto live = std::dynamic_pointer_cast<YRKLTMatchLiveEntry>(page);
  if (!live) return;
  // A page made by name sets itself up when its view loads, which would put its own title back
  // over the match's league: it is set up now, before it is given the match.
  if (auto made = std::dynamic_pointer_cast<CMViewController>(page)) made->init();
  live->setCompLiveTitleName(cell.entity()->events);
  live->getSportCompetitionWithlotteryId(static_cast<int32_t>(model_->gameTypeId()), static_cast<int32_t>(serviceType()),
                                         cell.entity()->matchId, 0, cell.entity());
  live->setFastBetDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  // The match information is asked for one second after the push. The weak pointer lets the page
  // go if it is closed sooner, and then nothing is asked.
  std::weak_ptr<ui::ViewController> weak = page;
  fnd::DispatchQueue::mainQueue().after(1.0, [weak] {
    if (auto p = std::dynamic_pointer_cast<YRKLTMatchLiveEntry>(weak.lock())) p->requestMatchInfo();
  });
  navigationController()->pushViewController(page, true);
}

void YRKLTSportsLotteryBaseViewController::GameFastBetViewClick(const YRKLTSportsEntityPtr& entity) {
  // The options were chosen on the live page: the match counts what its record holds now (none
  // drops it), with no limit on the matches, and the bar says so.
  if (!entity) return;
  reloadData();
  model_->setCounterFromRecord(entity);
  setSelectedTexts();
}

int64_t YRKLTSportsLotteryBaseViewController::accordionViewHeightForRowAtModelIndexPathIsRefresh(
    YRKLTSportsLotteryAccordionView&, const ui::IndexPath& modelIndexPath, bool) {
  const auto match = modelIndexPath.section >= 0 && modelIndexPath.row >= 0
                         ? model_->entityAt(static_cast<size_t>(modelIndexPath.section), static_cast<size_t>(modelIndexPath.row))
                         : nullptr;
  // The row grows only if the play wants it and the match has chosen options. The result is a
  // whole number, so a height of 80.5 becomes 80.
  const bool grown = isNeedChangeCellHeight_ && match && match->cathectic->complexCount() > 0;
  return static_cast<int64_t>(grown ? additionCellHeight_ : normalCellHeight_);
}

int64_t YRKLTSportsLotteryBaseViewController::accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(
    YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath&, int64_t) {
  return static_cast<int64_t>(analysisCellHeight_);
}

void YRKLTSportsLotteryBaseViewController::accordionViewRefreshCellWithTag(YRKLTSportsLotteryAccordionView&,
                                                                          YRKLTSportsLotteryAccordionCell& cell,
                                                                          int64_t tag) {
  const ui::IndexPath& ip = cell.modelIndexPath();
  const std::string key = LTSB::providerKey(ip);
  // Tag 0 means the row is closing, and its provider is dropped. Any other tag means it is
  // opening: the match is flagged, and the analysis row built next sees the flag and sends the
  // request.
  if (tag == 0) {
    YRKLTDataProviderDefault::removeDataProviderWithKey(key);
    return;
  }
  if (auto row = dynamic_cast<YRKLTSportsLotteryBaseCell*>(&cell); row && row->entity())
    row->entity()->needLoadAnalysis = true;
  // The opened row and its analysis row in view.
  auto table = accordionView_->tableView();
  // The scroll happens only if the row is among the visible ones. The rectangle is stretched by
  // the analysis height, so a row of 80 with an analysis of 120 brings 200 points into view.
  const auto cells = table->visibleCells();
  for (const auto& c : cells)
    if (c.get() == &cell) {
      gfx::Rect r = cell.frame();
      r.size.height += analysisCellHeight_;
      table->scrollRectToVisible(r, true);
      break;
    }
}

ui::ViewPtr YRKLTSportsLotteryBaseViewController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  if (section < 0 || static_cast<size_t>(section) >= model_->currentDatas().size()) return nullptr;
  const auto& day = model_->currentDatas()[static_cast<size_t>(section)];
  auto header = std::make_shared<YRKLTSportsLotteryHeaderView>(gfx::Rect{0, 0, table.bounds().width(), kSectionHeaderHeight});
  header->setBackgroundColor(gfx::Color::white());
  // The folded state is kept with the day in the model's list and not in the header, which is made
  // anew for each display.
  header->setCollapse(day->collapse);
  header->setTextColor(gfx::Color::fromRGB(119, 119, 119));
  header->setLeftText(day->date);
  // The number counts all the day's matches, even when the day is folded and shows no rows.
  header->setMiddleText(fnd::format("%d场比赛可投", static_cast<int>(day->entities.size())));
  header->setIndicatorImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "grayArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage")));
  header->setSection(section);
  header->setDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  header->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(254, 206, 96),
                                               {0, kSectionHeaderHeight - 1, table.bounds().width(), 1}));
  return header;
}

void YRKLTSportsLotteryBaseViewController::headerViewSectionCollapse(YRKLTSportsLotteryHeaderView&, int64_t section,
                                                                    bool collapse) {
  // The section comes from a header that may have been made for an earlier list, so it is checked
  // again here. The state is stored before the reload, because the row count read during the
  // reload depends on it.
  if (section < 0 || static_cast<size_t>(section) >= model_->currentDatas().size()) return;
  model_->currentDatas()[static_cast<size_t>(section)]->collapse = collapse;
  accordionView_->tableView()->reloadSections({section});
}

// ---------------------------------------------------------------- options in the rows

bool YRKLTSportsLotteryBaseViewController::lotteryCellCanSelectCathecticItemView(YRKLTSportsLotteryBaseCell& cell,
                                                                                 YRKLTSportsLotteryCathecticItemView&) {
  // A row without a match cannot take a choice. Otherwise the model answers with a refusal text,
  // which is shown, or with nothing, which allows the tap.
  if (!cell.entity()) return false;
  const auto refusal = model_->canSelect(*cell.entity());
  if (!refusal) return true;
  showAlterWith(*refusal, "确定", "", LTSB::kMostAlertTag);
  return false;
}

void YRKLTSportsLotteryBaseViewController::lotteryCellSelected(YRKLTSportsLotteryBaseCell& cell, bool selected,
                                                              YRKLTSportsLotteryCathecticItemView&) {
  // The model counts first, as the bar's texts are read back from it.
  model_->optionChanged(cell.entity(), selected);
  setSelectedTexts();
}

// ---------------------------------------------------------------- the option page

void YRKLTSportsLotteryBaseViewController::accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(
    YRKLTSportsLotteryAccordionView&, YRKLTSportsLotteryAccordionCell& cell, const ui::IndexPath& indexPath,
    const ui::IndexPath& modelIndexPath) {
  auto row = dynamic_cast<YRKLTSportsLotteryBaseCell*>(&cell);
  if (!row || !row->entity() || !navigationController()) return;
  // The scroll is not animated so that the row is already in its final place when its rectangle is
  // converted for the transition below.
  accordionView_->tableView()->scrollRectToVisible(cell.frame(), false);
  auto page = CMViewController::create<YRKLTSportsLotteryCathecticViewController>();
  page->setPlayViewProvider(model_->lotteryPlayType());
  page->setDelegate(sharedAs<YRKLTSportsLotteryBaseViewController>());
  page->setEntity(row->entity());
  page->setIndexPath(indexPath);
  page->setModelIndexPath(modelIndexPath);
  // The option page is told beforehand whether this match may take part, so it does not need the
  // model.
  page->setIsOverMaxAllowed(model_->isBetInvalidate(*row->entity()));
  auto window = cell.window();
  // The transition starts from the row's rectangle in window coordinates, or from an empty one if
  // the row is in no window. What push returns is kept because the matching pop needs it.
  seperator_ = YRKLTSplitTransition::push(*this, page, window ? cell.convertRectToView(cell.bounds(), window.get()) : gfx::Rect{});
  cell.setExpandWithTag(0);
}

void YRKLTSportsLotteryBaseViewController::cathecticViewControllerDidDismiss(
    YRKLTSportsLotteryCathecticViewController& page, const ui::IndexPath&, const ui::IndexPath&,
    const std::shared_ptr<YRKLTSportsLotteryCathectic>& cathectic) {
  // A null record means that nothing is taken over, and the match keeps its options. Otherwise the
  // new record is put in place before the counting, since the count is read from the match. The
  // page is closed in both cases.
  if (cathectic && page.entity()) {
    page.entity()->cathectic = cathectic;
    model_->setCounterFromRecord(page.entity());
    setSelectedTexts();
    reloadData();
  }
  YRKLTSplitTransition::pop(*this, seperator_);
}

// ---------------------------------------------------------------- the bottom bar

void YRKLTSportsLotteryBaseViewController::setSelectedTexts() {
  // The labels exist only once the view is built, so calls that come earlier are harmless.
  if (selectedLabel_) selectedLabel_->setText(model_->selectedText());
  if (minAllowLabel_) minAllowLabel_->setText(model_->minAllowText());
}

void YRKLTSportsLotteryBaseViewController::resetBottomTipView() {
  if (!selectedLabel_) return;
  const double u = LTSB::unit();
  const auto& play = model_->lotteryPlayType();
  // A play that needs fewer than two matches has no minimum to announce, so one label stands alone
  // at y = 15; otherwise the two share the bar at y = 5 and 25. At width 320 both run from x = 80
  // to 240.
  if (!play || play->minAllowSelectedGame() < 2) {
    minAllowLabel_->setHidden(true);
    selectedLabel_->setFrame({u * 80, 15, u * 160, 20});
  } else {
    selectedLabel_->setFrame({u * 80, 5, u * 160, 20});
    minAllowLabel_->setFrame({u * 80, 25, u * 160, 20});
    minAllowLabel_->setHidden(false);
  }
  setSelectedTexts();
}

void YRKLTSportsLotteryBaseViewController::sportsLotteryClean() {
  // The model drops the choice first; the bar and the rows are then redrawn from it.
  model_->clean();
  setSelectedTexts();
  reloadData();
}

void YRKLTSportsLotteryBaseViewController::sportsLotteryDone() {
  // The model gives a text when the choice is not ready to go on, and the page then stays as it
  // is, with the text shown for three seconds.
  if (auto refusal = model_->doneRefusal()) {
    ui::ToastCenter::shared().show(*refusal, 3.0);
    return;
  }
  const auto games = model_->getSelectedGames();
  clearExpandData();
  TransferPageMaker maker;
  {
    std::lock_guard lock(LTSB::makers().mutex);
    maker = LTSB::makers().transfer;
  }
  const auto& play = model_->lotteryPlayType();
  if (!maker || !play) return;
  // The maker gets all the next page needs, including this page itself. It may return null, and
  // then the matches simply stay on screen.
  auto page = maker(games, model_->gameTypeId(), serviceType(), play->minAllowSelectedGame(), play->name(), *this);
  if (page && navigationController()) navigationController()->pushViewController(page, true);
}

// ---------------------------------------------------------------- football

YRKLTSportsLotterySportsViewController::YRKLTSportsLotterySportsViewController() { setHasDanGuanGuDing(true); }

std::vector<YRKLTPlayTypePtr> YRKLTSportsLotterySportsViewController::playTypesOfTheSportsLottery() {
  return footballPlayTypes();
}

int64_t YRKLTSportsLotterySportsViewController::rememberedGameTypeId() {
  return fnd::UserDefaults::standard().integerForKey(kLastPlayTypeKey);
}

void YRKLTSportsLotterySportsViewController::restoreGameTypeId(int64_t gameTypeId) {
  // Despite its name this stores the play's id, under the key that rememberedGameTypeId reads.
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(gameTypeId, kLastPlayTypeKey);
  defaults.synchronize();
}

void YRKLTSportsLotterySportsViewController::requestNetData() {
  // The base call puts up the waiting display before the request leaves, with a body built from
  // the model's current state.
  YRKLTSportsLotteryBaseViewController::requestNetData();
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(serviceType()), model().requestBody());
}

std::optional<std::vector<YRKLTSportsListPtr>> YRKLTSportsLotterySportsViewController::listsFromReply(
    const YRKLTSubInterfaceBase& reply) {
  // Casting the pointer gives null for a reply of another type, and the empty result makes
  // vcMsgCenterProcess go on to the next reply.
  const auto* list = dynamic_cast<const YRKLTInterface200SubType121100*>(&reply);
  if (!list) return std::nullopt;
  return YRKLTSportsFootballLists::listsFromReply(*list);
}

// Enters the pages with their base classes so that they can be found by name. A new page of this
// family has to be added here, and the calls at the end let the related groups of pages do their
// own setup.
void YRKLTSportsPages::registerPageClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTSportsLotteryBaseViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTSportsLotterySportsViewController, YRKLTSportsLotteryBaseViewController>();
  registry.add<YRKLTSportsLotterySingleFieldViewController, YRKLTSportsLotteryBaseViewController>();
  registry.add<YRKLTSportsLotteryFilterViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTSportsLotteryCathecticViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTSportsLotteryTransferViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTWorldCupTransferViewController, YRKLotteryBaseViewController>();
  YRKLTSportsTransferPages::install();
  YRKLTSingleGamePages::install(registry);
  YRKLTZcLotteryPages::registerPageClasses(registry);
  registerSportsResultPages(registry);
}

}  // namespace yrk
