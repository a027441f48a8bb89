/*
 * Shows the matches that can be bet on singly, as a list whose rows open in place, and a detail
 * page with one betting panel per play. The list asks for its matches on each appearance; replies
 * come through the message centre, are told apart by type, and are handed to the main queue before
 * they touch matchs_ or the table. Open rows are remembered by index while analyses are matched by
 * match id, so a late reply cannot land on the wrong row. Pressing a row's buttons opens its
 * analysis, the detail page or the live page. The detail page builds its panels from the model it
 * was given and passes their orders to payment or optimisation.
 */
#include "YRKLTDGGDViewController.h"

#include <algorithm>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "NSDictionary+DLMessageCenter.h"
#include "ShellStandInPages.h"
#include "UIKit/NavigationController.h"
#include "UIView+FrameSperator.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTMatchLiveEntry.h"
#include "YRKLTRequestData.h"
#include "YRKLTSharedState.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTDGGDViewController_detail {

constexpr const char* kLivePage = kMatchLivePageClass;
constexpr char kMatchIdParam[] = "dMatchId";

std::shared_ptr<ui::Label> label(const std::string& text, double size, gfx::Color colour) {
  auto l = std::make_shared<ui::Label>();
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setTextAlignment(gfx::TextAlignment::Center);
  l->setBackgroundColor(gfx::Color::clear());
  l->sizeToFit();
  return l;
}

// Puts the view's middle at x and its top edge at top, keeping its size: a view 40 wide centred at
// 100 starts at 80.
void centreAt(ui::View& v, double x, double top) {
  const gfx::Rect f = v.frame();
  v.setFrame({x - f.width() / 2, top, f.width(), f.height()});
}

// Tells whether the list names the play. Entries may be numbers or decimal strings, so both 128
// and "128" match 128. A value that is not an array holds nothing.
bool holds(const fnd::Value& list, int64_t play) {
  if (!list.isArray()) return false;
  for (size_t i = 0; i < list.count(); ++i) {
    const fnd::Value& v = list[i];
    if ((v.isString() ? std::strtoll(v.str().c_str(), nullptr, 10) : v.intValue()) == play) return true;
  }
  return false;
}

}  // namespace YRKLTDGGDViewController_detail

namespace DGVC = YRKLTDGGDViewController_detail;

// ================================================================ the list

void YRKLTDGGDViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  matchs_.clear();
  expandedIdxs_.clear();
}

void YRKLTDGGDViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::clear());
  listView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->setBackgroundColor(gfx::Color::clear());
  listView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  listView_->setDataSource(sharedAs<YRKLTDGGDViewController>());
  listView_->setTableDelegate(sharedAs<YRKLTDGGDViewController>());
  view()->addSubview(listView_);
}

// Asks again on each appearance, so coming back from a pushed page also refreshes the matches.
void YRKLTDGGDViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  refreshData(fnd::Value());
}

void YRKLTDGGDViewController::refreshData(const fnd::Value&) {
  YRKLotteryBaseViewController::refreshData(fnd::Value());
  // Counted for each refresh, before the request is handed over, so the number says how often the
  // list was asked for and not how often a reply came.
  ++listRequestsSent_;
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(200),
                         fnd::Value::dictionary({{"type", kListType}}));
}

void YRKLTDGGDViewController::requestExpandDataWithMMatchItem(const YRKLTMMatchItem& item) {
  // The match id rides with the request, so that its reply finds the row of its own match.
  const std::string text = getReqLotterString(YRKLTSportsLotteryUtil::headerDicWithServiceType(200),
                                              fnd::Value::dictionary({{"type", kAnalysisType}, {"dMatchId", item.matchId}}));
  // An empty text means no request could be built. Nothing is posted, and the row stays open
  // without an analysis.
  if (text.empty()) return;
  YRKLTRequestData::post(objectTag(), YRKLTRequestData::marketRequest(text, YRKLTRequestData::kTagNormal,
                                                                      fnd::Value::dictionary({{DGVC::kMatchIdParam, item.matchId}})));
}

void YRKLTDGGDViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  // The message centre also delivers messages of other sources; only market replies are read here.
  if (message.stringFor("DataSource") != "YRKMarket") return;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  if (!replies.isArray()) return;  // request errors are the lottery core's
  const fnd::Value param = callerParamOfMessage(message);
  // The blocks queued below may run after the page has gone. A weak pointer lets them do nothing
  // then, and does not keep the page alive.
  std::weak_ptr<YRKLTDGGDViewController> weak = sharedAs<YRKLTDGGDViewController>();
  // One message can carry several replies, so each is sorted by its own type; types not named here
  // are passed over.
  for (const auto& item : replies.items()) {
    auto reply = item.objectAs<YRKLTSubInterfaceBase>();
    if (auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType1127100>(reply)) {
      std::vector<std::shared_ptr<YRKLTMMatchItem>> matches;
      // A reply without a match list leaves this vector empty, and takeListOnMain then empties the
      // table.
      if (list->dgMatchs) matches = *list->dgMatchs;
      fnd::DispatchQueue::mainQueue().async([weak, matches = std::move(matches)]() mutable {
        if (auto self = weak.lock()) self->takeListOnMain(std::move(matches));
      });
    } else if (auto analysis = std::dynamic_pointer_cast<YRKLTInterface200SubType121101>(reply)) {
      // Reads back the id that requestExpandDataWithMMatchItem attached. Without a parameter
      // dictionary the id is empty.
      const std::string matchId = param.isDictionary() ? param[DGVC::kMatchIdParam].stringValue() : std::string();
      fnd::DispatchQueue::mainQueue().async([weak, matchId, analysis] {
        if (auto self = weak.lock()) self->takeAnalysisOnMain(matchId, analysis);
      });
    }
  }
}

void YRKLTDGGDViewController::takeListOnMain(std::vector<std::shared_ptr<YRKLTMMatchItem>> matches) {
  // The matches are stored even when no view exists yet; the table reads them from matchs_ once it
  // is built.
  matchs_ = std::move(matches);
  if (!listView_) return;
  listView_->reloadData();
  // An open row whose match changed asks for the analysis of the match it now shows.
  for (int64_t r : expandedIdxs_)
    if (auto cell = cellAt(r); cell && r < static_cast<int64_t>(matchs_.size()) && !cell->analysisData())
      requestExpandDataWithMMatchItem(*matchs_[static_cast<size_t>(r)]);
}

void YRKLTDGGDViewController::takeAnalysisOnMain(const std::string& matchId,
                                                 const std::shared_ptr<YRKLTInterface200SubType121101>& reply) {
  // Only open rows are searched, and the match id is compared instead of the row number, because
  // the list may have been replaced since the request went out.
  for (int64_t r : expandedIdxs_) {
    auto cell = cellAt(r);
    if (cell && cell->model() && cell->model()->matchId == matchId) {
      cell->setAnalysisData(reply);
      return;
    }
  }
  // Its row was closed, or shows another match now: the reply is no one's.
}

// Null before the view is loaded, or when the table has no cell of this type for the row; callers
// test for it.
std::shared_ptr<YRKLTDGGDTableCellView> YRKLTDGGDViewController::cellAt(int64_t row) {
  if (!listView_) return nullptr;
  return std::dynamic_pointer_cast<YRKLTDGGDTableCellView>(listView_->cellForRowAtIndexPath({0, row}));
}

int64_t YRKLTDGGDViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(matchs_.size());
}

ui::TableViewCellPtr YRKLTDGGDViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // The identifier holds section and row, "0-3" for the fourth row, so a cell is reused only for
  // the row it was made for.
  const std::string identifier = fnd::format("%d-%d", static_cast<int>(ip.section), static_cast<int>(ip.row));
  auto cell = std::dynamic_pointer_cast<YRKLTDGGDTableCellView>(table.dequeueReusableCellWithIdentifier(identifier));
  if (!cell) {
    cell = std::make_shared<YRKLTDGGDTableCellView>(identifier);
    cell->setDelegate(sharedAs<YRKLTDGGDViewController>());
  }
  // Only the width follows the table; the cell keeps the height it has.
  cell->setFrame({0, 0, table.bounds().width(), cell->frame().height()});
  // The range test leaves the cell's model as it was when the row lies outside the current
  // matches.
  if (ip.row >= 0 && ip.row < static_cast<int64_t>(matchs_.size())) cell->setModel(matchs_[static_cast<size_t>(ip.row)]);
  // Open or closed is set on every pass from expandedIdxs_, so a reused cell does not keep a stale
  // state.
  cell->setBExpand(std::find(expandedIdxs_.begin(), expandedIdxs_.end(), ip.row) != expandedIdxs_.end());
  return cell;
}

std::optional<double> YRKLTDGGDViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // Uses the same index list as cellForRowAtIndexPath, so the height of a row and the state of its
  // cell agree.
  const bool open = std::find(expandedIdxs_.begin(), expandedIdxs_.end(), ip.row) != expandedIdxs_.end();
  return open ? YRKLTDGGDTableCellView::kExpandedHeight : YRKLTDGGDTableCellView::kHeight;
}

// Finds the row by the identity of the match object, not by its id. A cell still holding an object
// from a replaced list has no row, and its press is then ignored.
std::optional<int64_t> YRKLTDGGDViewController::rowOf(const YRKLTDGGDTableCellView& cell) const {
  for (size_t r = 0; r < matchs_.size(); ++r)
    if (matchs_[r] == cell.model()) return static_cast<int64_t>(r);
  return std::nullopt;
}

void YRKLTDGGDViewController::dggdTableCellDidLeftBtnPressed(YRKLTDGGDTableCellView& cell) {
  const auto row = rowOf(cell);
  if (!row) return;
  // A row already in the list is being closed, otherwise opened. Its index is added only when
  // absent, so it occurs once and a single erase closes it.
  const auto at = std::find(expandedIdxs_.begin(), expandedIdxs_.end(), *row);
  if (at != expandedIdxs_.end()) {
    cell.setBExpand(false);
    tmpIdp_.reset();
    expandedIdxs_.erase(at);
  } else {
    // The analysis is requested as the row opens. Its reply reaches the cell through the main
    // queue, where takeAnalysisOnMain looks for the row among the open ones.
    requestExpandDataWithMMatchItem(*cell.model());
    tmpIdp_ = ui::IndexPath{0, *row};
    cell.setBExpand(true);
    expandedIdxs_.push_back(*row);
  }
  // The reload makes the table ask for the row's height again, so expandedIdxs_ has to be up to
  // date before this line.
  ui::View::performWithoutAnimation([&] { listView_->reloadRowsAtIndexPaths({{0, *row}}); });
}

void YRKLTDGGDViewController::dggdTableCellDidRightBtnPressed(YRKLTDGGDTableCellView& cell) {
  if (!cell.model() || !navigationController()) return;
  auto page = CMViewController::create<YRKLTDGGDDetailViewController>();
  // The model is set before the push because the page builds its header and panels from it when
  // its view loads.
  page->setModel(cell.model());
  navigationController()->pushViewController(page, true);
}

void YRKLTDGGDViewController::dggdTableCellExpandDetailBtnPressed(YRKLTDGGDTableCellView& cell) {
  if (!cell.model() || !navigationController()) return;
  // The live page is made by its class name and used through YRKLTMatchLiveEntry. If the class
  // cannot be made or lacks that interface, the press does nothing.
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(DGVC::kLivePage);
  auto live = std::dynamic_pointer_cast<YRKLTMatchLiveEntry>(page);
  if (!live) return;
  live->setCompLiveTitleName(cell.model()->competitionName);
  live->getSportCompetitionWithlotteryId(127, 200, cell.model()->matchId, 1, std::make_shared<YRKLTSportsLotteryEntity>());
  std::weak_ptr<ui::ViewController> weak = page;
  // The match details are asked for one second later, after the push below. The weak pointer lets
  // a page closed within that second go, and the request is then dropped.
  fnd::DispatchQueue::mainQueue().after(1.0, [weak] {
    if (auto p = std::dynamic_pointer_cast<YRKLTMatchLiveEntry>(weak.lock())) p->requestMatchInfo();
  });
  navigationController()->pushViewController(page, true);
}

// ================================================================ the detail page

YRKLTDGGDDetailViewController::~YRKLTDGGDDetailViewController() {
  // The keyboard manager is built together with the view, so there is one to remove only if the
  // view was loaded.
  if (isViewLoaded()) UIViewController_KeyboardManager::destroyKeyboardManager(*this);
}

void YRKLTDGGDDetailViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("单关固定");
  // The button belongs to this page's navigation item; holding the page strongly in its handler
  // would form a cycle and keep the page alive.
  std::weak_ptr<YRKLTDGGDDetailViewController> weak = sharedAs<YRKLTDGGDDetailViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->backAction();
  }));
}

void YRKLTDGGDDetailViewController::backAction() {
  if (navigationController()) navigationController()->popViewController(true);
}

void YRKLTDGGDDetailViewController::loadUIData() {
  namespace KM = UIViewController_KeyboardManager;
  YRKLotteryBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  panelView_ = std::make_shared<CMFlexLayoutView>(view()->bounds());
  panelView_->setLayoutType(0);
  panelView_->setFlowEnabled(false);
  panelView_->setDelegate(sharedAs<YRKLTDGGDDetailViewController>());
  panelView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  panelView_->setBackgroundColor(gfx::Color::clear());
  KM::destroyKeyboardManager(*this);  // a rebuilt view gets a manager of its own
  KM::buildKeyboardManager(*this, panelView_);
  // The header is added before the panels, so it comes first in the layout.
  header_ = getTopPanelView();
  panelView_->addTileView(header_);
  // A view built a second time starts with no panels, so those of the earlier view are not listed
  // twice.
  panels_.clear();
  if (model_) {
    // This order is the order of the panels on the page. A match offering 121 and 122 gets two
    // panels, 121 first; a play outside these four gets none. Without a model the page shows the
    // header alone.
    for (int64_t play : {128, 121, 123, 122}) {
      if (!DGVC::holds(model_->dgVisibleGames, play)) continue;
      auto panel = DGTzViewBase::panelForPlay(play, model_);
      // Each multiple field is registered with the manager built above, and has this page as
      // delegate so that its input is limited to digits.
      KM::addTextFieldToManager(*this, panel->tzView()->tf_tzbs());
      panel->tzView()->tf_tzbs()->setDelegate(sharedAs<YRKLTDGGDDetailViewController>());
      panel->setDelegate(sharedAs<YRKLTDGGDDetailViewController>());
      panelView_->addTileView(panel);
      panels_.push_back(panel);
    }
  }
  view()->addSubview(panelView_);
}

ui::ViewPtr YRKLTDGGDDetailViewController::getTopPanelView() {
  namespace FS = UIView_FrameSperator;
  const double W = view()->bounds().width();
  auto top = std::make_shared<ui::View>(gfx::Rect{0, 0, W, kHeaderHeight});
  top->setBackgroundColor(gfx::Color::white());
  const YRKLTMMatchItem empty;
  // Without a model an empty match stands in, so the header is still laid out, with blank names.
  const YRKLTMMatchItem& m = model_ ? *model_ : empty;
  const gfx::Image disc = YRKLTUIUtil::circleImageWithColor(gfx::Color::fromRGB(225, 225, 225), 40);
  // Three quarters of the header hold the teams, and the last quarter holds the note about the
  // match. In the upper part the middle column is 1.4 times as wide as each team's column.
  FS::divideRectByVertical(top->bounds(), "3:1", [&](int64_t, int64_t part, const gfx::Rect& r) {
    if (part == 0) {
      FS::divideRectByHorizontal(r, "1:1.4:1", [&](int64_t col, int64_t, const gfx::Rect& c) {
        const double x = c.x(), y = c.y(), w = c.width();
        if (col == 1) {
          auto competition = DGVC::label(m.competitionName, 12, gfx::Color::black());
          DGVC::centreAt(*competition, x + w / 2, y + 10);
          auto vs = DGVC::label("VS", 14, gfx::Color::fromRGB(226, 8, 7));
          DGVC::centreAt(*vs, x + w / 2, competition->frame().maxY() + 5);
          // Drops the first 10 characters, the date in a text such as "2026-12-30 22:00", which
          // leaves " 22:00". A text of 10 characters or fewer shows no time, and the size test
          // keeps substr within range.
          auto close = DGVC::label(fnd::format("距投注截止%@", m.endTime.size() > 10 ? m.endTime.substr(10) : std::string()), 12,
                                   gfx::Color::black());
          DGVC::centreAt(*close, x + w / 2, vs->frame().maxY() + 5);
          for (const auto& l : {competition, vs, close}) top->addSubview(l);
          return;
        }
        const bool home = col == 0;
        // Both discs sit 10 points from the middle column: the home disc ends 10 before its
        // column's right edge, the away disc starts 10 after its left edge.
        auto logo = std::make_shared<ui::ImageView>(gfx::Rect{home ? x + w - 50 : x + 10, 20, 40, 40});
        logo->setImage(disc);
        top->addSubview(logo);
        auto name = DGVC::label(home ? m.homeTeamName : m.awayTeamName, 15, gfx::Color::black());
        DGVC::centreAt(*name, logo->frame().midX(), logo->frame().maxY() + 10);
        top->addSubview(name);
      });
    } else {
      labelSSTD_ = DGVC::label(fnd::format("赛事提点:%@", m.dgDescription), 12, gfx::Color::black());
      gfx::Rect f = labelSSTD_->frame();
      // Adds 15 points of padding but leaves at least 5 free on each side: in a width of 320, a
      // text 100 wide gives 115, and one 400 wide gives 310.
      f.size.width = std::min(f.width() + 15, r.width() - 10);
      f.size.height += 5;
      labelSSTD_->setFrame({r.x() + (r.width() - f.width()) / 2, r.y() + 5, f.width(), f.height()});
      labelSSTD_->setBackgroundColor(gfx::Color::fromRGB(223, 223, 223));
      labelSSTD_->layer()->setCornerRadius(5);
      labelSSTD_->setClipsToBounds(true);
      top->addSubview(labelSSTD_);
    }
  });
  return top;
}

bool YRKLTDGGDDetailViewController::validateNumber(const std::string& text) {
  // An empty text passes, since no character fails the test. Deleting depends on this, because it
  // replaces a range with nothing.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool YRKLTDGGDDetailViewController::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange,
                                                                                           const std::string& replacement) {
  // Only the inserted text is tested, so a paste with one letter in it is refused as a whole.
  // Length and value are not limited here.
  return validateNumber(replacement);
}

void YRKLTDGGDDetailViewController::scrollViewWillBeginDragging(ui::ScrollView&) {
  // Dragging the page ends editing, which puts the keyboard away.
  if (auto field = UIViewController_KeyboardManager::selectedTextField(*this)) field->resignFirstResponder();
}

void YRKLTDGGDDetailViewController::dgtzViewDidToggleExpanded(DGTzViewBase& panel, bool expanded) {
  // Scrolls only on opening, to bring the opened panel into view; closing leaves the position
  // alone.
  if (expanded && panelView_) panelView_->scrollRectToVisible(panel.frame(), true);
}

bool YRKLTDGGDDetailViewController::offersOptimisation() const {
  // True only while a page maker is installed. dgtzViewOptimise tests the maker again for itself.
  return static_cast<bool>(YRKLTSportsLotteryTransferViewController::optimizePageMaker());
}

void YRKLTDGGDDetailViewController::dgtzViewPayOrder(DGTzViewBase&, const std::shared_ptr<YRKLTRequestOrderData>& order) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(4614);
  // The operation item above is recorded even when the order is null; only the jump to payment
  // depends on it.
  if (order) jumpToNextPayController(order, 200, 0, sharedAs<ui::ViewController>());
}

void YRKLTDGGDDetailViewController::dgtzViewOptimise(DGTzViewBase&, const std::vector<YRKLTSportsEntityPtr>& games,
                                                     const std::vector<LotteryPassModePtr>& modes, int64_t gameTypeId) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(4540);
  const auto maker = YRKLTSportsLotteryTransferViewController::optimizePageMaker();
  if (!maker || !navigationController()) return;
  // The maker may return null, and then nothing is pushed.
  if (auto page = maker(games, modes, gameTypeId)) navigationController()->pushViewController(page, true);
}

// ================================================================ installation

void YRKLTSingleGamePages::install(fnd::ClassRegistry& registry) {
  registry.add<YRKLTDGGDViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTDGGDDetailViewController, YRKLotteryBaseViewController>();
  // The football page gets a maker function instead of a page, so a new list controller is created
  // each time it is called. The cast gives the lambda the base pointer type as its result.
  YRKLTSportsLotteryBaseViewController::setSingleGamePageMaker(
      [] { return std::static_pointer_cast<ui::ViewController>(CMViewController::create<YRKLTDGGDViewController>()); });
}

}  // namespace yrk
