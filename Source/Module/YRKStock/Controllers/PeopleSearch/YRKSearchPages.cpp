/*
 * Runs a two-tab search page, stocks beside people, and the people search itself. The outer page
 * holds both tabs as child controllers and swaps their views when the segment bar changes. In the
 * people tab, typing starts a delayed request; its reply becomes rows in dataList_, and
 * showResults then picks the table or the empty view. searchType_ decides which list the table
 * callbacks read: 1 for search results, otherwise the recommended owners. Tag views are built
 * while row heights are measured and are placed later by the cell callback, so both must use the
 * same index path and width. A tapped row closes the page before its link opens.
 */
#include "YRKSearchPages.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "Foundation/Url.h"
#include "Graphics/Path.h"
#include "Graphics/TextLayout.h"
#include "MRDWeDodEdarSearchResult.h"
#include "ShellArtwork.h"
#include "UIImage+Util.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/TextField.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKCommonWebViewController.h"
#include "YRKIntroduceWindow.h"
#include "YRKLTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKURLSession.h"
#include "YRKWebSocketModule.h"

namespace yrk {

namespace YRKSearchPages_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// The reuse identifiers must be the same when a cell is dequeued and when it is created, or the
// table never finds a cell to reuse.
constexpr char kResultIdentifier[] = "persionCell";
constexpr char kOwnerIdentifier[] = "ownerCell";
// These names are the keys under which the run loop holds delayed calls. Cancelling by name works
// only if scheduling used the same string.
constexpr char kDelayedSearch[] = "requestDodEdarSearchResult:";
constexpr char kDelayedReturn[] = "returnToRecommended";
constexpr double kTagHeight = 17;
constexpr double kTagGap = 6;

// The fallback serves two cases: no current theme, and a theme that has no colour for this id.
gfx::Color color(uint64_t id, gfx::Color fallback = gfx::Color::fromWhite(0.5)) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

double screenWidth() { return ui::Screen::main().bounds().width(); }
double screenHeight() { return ui::Screen::main().bounds().height(); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, gfx::Color textColor, double size) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), textColor, text);
}

gfx::Image placeholderAvatar() { return ShellArtwork::image("user_default_icon.png"); }

// One opener is shared by the whole process. It is returned by reference so that setUrlOpener can
// replace it in place and openUrl can read the current one.
std::function<void(const std::string&)>& urlOpener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

YRKPersionSearchViewController::AnchorSource& recommendedAnchors() {
  // Allocated once and never deleted, so the source stays usable even while static objects are
  // being destroyed at exit.
  static auto* source = new YRKPersionSearchViewController::AnchorSource();
  return *source;
}

// A value of another type reads as an empty string, so callers handle a missing field and a
// wrongly typed one in the same way.
std::string text(const fnd::Value& v) { return v.isString() ? v.stringValue() : std::string(); }

bool nonEmptyList(const fnd::Value& v) { return v.isArray() && v.count() > 0; }

// Dismisses the presentation that shows `page` (the page itself, or its navigation controller);
// `done` runs afterwards, or at once when nothing presents the page.
void dismissShowing(ui::ViewController& page, bool animated, std::function<void()> done = nullptr) {
  ui::ViewControllerPtr shown;
  if (page.presentingViewController()) shown = std::static_pointer_cast<ui::ViewController>(page.shared_from_this());
  else if (auto nav = page.navigationController(); nav && nav->presentingViewController()) shown = nav;
  // A false return counts as "no dismissal started", so done runs here instead. When the dismissal
  // does start, done belongs to it and must not be called a second time.
  if (!shown || !shown->dismissViewController(animated, done)) {
    if (done) done();
  }
}

// Nothing here tracks which field has the focus, so the whole view tree is walked and every text
// field is asked to resign.
void resignTextFields(ui::View& root) {
  for (const auto& sub : root.subviews()) {
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(sub)) field->resignFirstResponder();
    resignTextFields(*sub);
  }
}

}  // namespace YRKSearchPages_detail

namespace SVC = YRKSearchPages_detail;

// ---------------------------------------------------------------------------------------------
// YRKSearchViewController

void YRKSearchViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setShowNav(true);
  // The stock page is looked up by its registered name, so it may be absent. Later uses of
  // stockSearchVC_ have to allow for null, while persionSearchVC_ is created directly.
  stockSearchVC_ = fnd::ClassRegistry::shared().createAs<ui::ViewController>(kStockSearchPageName);
  if (!stockSearchVC_) CMLOG(CMLogLevelWarn, "search page: no stock search page registered");
  persionSearchVC_ = CMViewController::create<YRKPersionSearchViewController>();
  // The people page needs its container because the container is what gets presented; openUrl
  // dismisses that owner.
  persionSearchVC_->setOwnerPage(sharedAs<ui::ViewController>());
  if (stockSearchVC_) addChildViewController(stockSearchVC_);
  addChildViewController(persionSearchVC_);
}

void YRKSearchViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::clear());
  persionSearchVC_->setOwnerPage(sharedAs<ui::ViewController>());
  setSegmentViewBar();
  SVC::CNI::setBackBtn(*this);
  const gfx::Rect bounds = view()->bounds();
  const auto mask = ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight;
  // Both children get the full bounds and follow later size changes, though just one view is added
  // below. The other waits for a tab change.
  for (const auto& child : {stockSearchVC_, std::static_pointer_cast<ui::ViewController>(persionSearchVC_)}) {
    if (!child) continue;
    child->view()->setFrame(bounds);
    child->view()->setAutoresizingMask(mask);
  }
  // Without a stock page the people tab is shown even if searchType_ asks for stocks. The segment
  // bar is then moved to index 1 to match, since setSegmentViewBar chose its index from
  // searchType_ alone.
  if (searchType_ != kSearchStocks || !stockSearchVC_) {
    currentController_ = persionSearchVC_;
    if (segmentView_) segmentView_->setSelectedSegmentIndex(1, false, false);
  } else {
    currentController_ = stockSearchVC_;
  }
  view()->addSubview(currentController_->view());
}

// Each segment gets a quarter of the screen width less 110 points, and the count is held between 1
// and 4. On a 375-point screen a segment is (375 - 110) / 4 = 66.25 wide, so two take 132.5; a
// count of 0 is sized as 1 and a count of 9 as 4.
gfx::Rect YRKSearchViewController::getSegmentFrame(int count) {
  const int n = std::min(std::max(count, 1), 4);
  const float width = static_cast<float>(n) * ((static_cast<float>(SVC::screenWidth()) - 110.0f) * 0.25f);
  return {0, 0, static_cast<double>(width), 28};
}

void YRKSearchViewController::setSegmentViewBar() {
  std::vector<YRKSegmentConfigPtr> segments = {std::make_shared<YRKSegmentConfig>("搜股"),
                                               std::make_shared<YRKSegmentConfig>("找人")};
  segmentView_ = YRKSegmentControl::commonSegmentNavigationWithFrame(getSegmentFrame(2));
  segmentView_->setSegments(segments);
  segmentView_->setIdentifier("SearchSegments");
  // The page owns the segment bar and the bar owns this handler. A strong pointer here would form
  // a cycle and keep both alive.
  std::weak_ptr<YRKSearchViewController> weak = sharedAs<YRKSearchViewController>();
  segmentView_->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        auto page = weak.lock();
        auto* bar = dynamic_cast<YRKSegmentControl*>(&sender);
        if (page && bar) page->segmentAction(bar->selectedSegmentIndex());
      },
      ui::ControlEvents::ValueChanged);
  navigationItem().setTitleView(segmentView_);
  segmentView_->layoutIfNeeded();
  segmentView_->setSelectedSegmentIndex(searchType_ == kSearchPeople ? 1 : 0, false, false);
}

// Index 0 is stocks and 1 is people, in the order setSegmentViewBar lists them. Other values
// change nothing.
void YRKSearchViewController::segmentAction(int64_t index) {
  if (index == 1) {
    transitionFromViewController(currentController_, persionSearchVC_);
    searchType_ = kSearchPeople;
  } else if (index == 0) {
    transitionFromViewController(currentController_, stockSearchVC_);
    searchType_ = kSearchStocks;
  }
}

void YRKSearchViewController::transitionFromViewController(const ui::ViewControllerPtr& from,
                                                           const ui::ViewControllerPtr& to) {
  // A null page or a second tap on the current tab ends here. With no stock page, the people view
  // therefore stays on screen.
  if (!from || !to || from == to) return;
  // The children hear that they disappear and appear, as the page's own appearance reaches the
  // child on screen.
  const bool onScreen = isVisible();
  to->view()->setFrame(view()->bounds());
  to->view()->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  if (onScreen) from->beginAppearanceTransition(false, false);
  from->view()->removeFromSuperview();
  if (onScreen) from->endAppearanceTransition();
  if (onScreen) to->beginAppearanceTransition(true, false);
  view()->addSubview(to->view());
  if (onScreen) to->endAppearanceTransition();
  // This must stay last. segmentAction passes currentController_ itself by reference, so an
  // earlier assignment would make "from" name the new page and the old view would not be removed.
  currentController_ = to;
}

void YRKSearchViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // The navigation controller of its own takes the theme's bar.
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
  // A repeated appearance without a disappearance in between keeps the existing observer, so one
  // notification is not handled twice.
  if (audioObserver_) return;
  std::weak_ptr<YRKSearchViewController> weak = sharedAs<YRKSearchViewController>();
  audioObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kAudioNotification, nullptr, [weak](const fnd::Notification&) {
        // The handler touches the UI, so it moves to the main queue whatever thread posted the
        // notification. The page is locked again there because it may have gone in the meantime.
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto page = weak.lock()) page->handleDodEdarAudioNotify();
        });
      });
}

void YRKSearchViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // The page takes the keyboard with it, however it goes.
  if (isViewLoaded()) SVC::resignTextFields(*view());
  if (audioObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(audioObserver_);
  // Clearing the pointer is what lets the next viewWillAppear register again.
  audioObserver_.reset();
}

void YRKSearchViewController::handleDodEdarAudioNotify() {
  // The audio notification closes the search page only while it is visible.
  if (isVisible()) SVC::dismissShowing(*this, true);
}

void YRKSearchViewController::handleNaviBack(const Sender&) {
  // The stock search's input (its "selfStockInputField") gives up the keyboard with its view.
  if (stockSearchVC_ && stockSearchVC_->isViewLoaded()) SVC::resignTextFields(*stockSearchVC_->view());
  // The people field exists only once that tab has built its header bar, hence the null check.
  if (persionSearchVC_->inputField()) persionSearchVC_->inputField()->resignFirstResponder();
  SVC::dismissShowing(*this, true);
}

// ---------------------------------------------------------------------------------------------
// Cells

persionSearchCell::persionSearchCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  headImage = std::make_shared<ui::ImageView>(gfx::Rect{12, 9, 34, 34});
  // Half of the 34-point side, which makes the avatar a circle; the clipping on the next line is
  // what cuts the picture to it.
  headImage->layer()->setCornerRadius(17);
  headImage->setClipsToBounds(true);
  nameLabel = std::make_shared<ui::Label>(gfx::Rect{58, 8, 200, 20});
  nameLabel->setFont(gfx::Font::systemFont(15));
  nameLabel->setTextColor(SVC::color(12));
  nameLabel->setBackgroundColor(gfx::Color::clear());
  subLabel = std::make_shared<ui::View>(gfx::Rect{58, 32, 200, 17});
  subLabel->setBackgroundColor(gfx::Color::clear());
  // The badge sits on the avatar's lower right corner: the avatar ends at x 46 and y 43, the badge
  // at 47 and 44. It has to be added after headImage below to be drawn over it.
  bigV = std::make_shared<ui::ImageView>(gfx::Rect{34, 31, 13, 13});
  bigV->setImage(ShellArtwork::image("dodedar_user_v.png"));
  bigV->setHidden(true);
  for (const ui::ViewPtr& v : {ui::ViewPtr(headImage), ui::ViewPtr(nameLabel), ui::ViewPtr(subLabel), ui::ViewPtr(bigV)})
    contentView()->addSubview(v);
}

void persionSearchCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = bounds().width();
  nameLabel->setFrame({58, 8, std::max(0.0, w - 70), 20});
  // The 73 must match the width that heightForRowAtIndexPath gives to getLinesFromBigV, or tags
  // would wrap for one width and be shown in another. The height follows the row: a 98-point row
  // leaves 58 points for two tag lines. The max calls keep a very narrow cell from getting a
  // negative width.
  subLabel->setFrame({58, 32, std::max(0.0, w - 73), std::max(17.0, bounds().height() - 40)});
}

DodEdarOwnerTableViewCell::DodEdarOwnerTableViewCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  headImage = std::make_shared<ui::ImageView>(gfx::Rect{12, 8, 39, 39});
  headImage->layer()->setCornerRadius(19.5);
  headImage->layer()->setBorderWidth(1);
  headImage->layer()->setBorderColor(gfx::Color::fromRGBHex(0x979797));
  headImage->setClipsToBounds(true);
  nameLabel = SVC::label({62, 8, 240, 20}, "", SVC::color(3303), 15);
  topicLabel = SVC::label({62, 29, 240, 18}, "", SVC::color(3305), 15);
  const gfx::Rect avatar = headImage->frame();
  // Placed from the avatar's frame: its right and bottom edges are at 51 and 47, so the dot starts
  // at 42, 38. It stays hidden until a row supplies a colour.
  smallRound = std::make_shared<ui::View>(gfx::Rect{avatar.maxX() - 9, avatar.maxY() - 9, 6, 6});
  smallRound->layer()->setCornerRadius(3);
  smallRound->setBackgroundColor(gfx::Color::clear());
  smallRound->setHidden(true);
  for (const ui::ViewPtr& v : {ui::ViewPtr(headImage), ui::ViewPtr(nameLabel), ui::ViewPtr(topicLabel)})
    contentView()->addSubview(v);
  contentView()->addSubview(smallRound);
}

// ---------------------------------------------------------------------------------------------
// YRKPersionSearchViewController

void YRKPersionSearchViewController::setUrlOpener(std::function<void(const std::string&)> opener) {
  SVC::urlOpener() = std::move(opener);
}

void YRKPersionSearchViewController::setRecommendedAnchors(AnchorSource source) {
  // The source is called in loadUIData, so a page whose view is already loaded keeps the list it
  // took then.
  SVC::recommendedAnchors() = std::move(source);
}

YRKPersionSearchViewController::~YRKPersionSearchViewController() {
  // Drops every delayed call filed under this object's address, so that none is left in the run
  // loop after the object is gone.
  fnd::RunLoop::main().cancelPerforms(this);
  for (const auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  // The table is null when the page was destroyed before its UI was loaded.
  if (queryTable_) {
    queryTable_->setDataSource(nullptr);
    queryTable_->setTableDelegate(nullptr);
  }
}

void YRKPersionSearchViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  bigVViewDic_.clear();
  adverList_.clear();
  canRequest_ = true;
}

void YRKPersionSearchViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  setTitle("找人");
  dataList_ = fnd::Value::array();
  // The source is an empty function until someone sets it, and calling an empty std::function
  // throws.
  if (SVC::recommendedAnchors()) adverList_ = SVC::recommendedAnchors()();
  // With nobody to recommend, the page starts in result mode, which has no section header, so the
  // recommended title does not stand above an empty list.
  if (adverList_.empty()) searchType_ = 1;
  view()->setBackgroundColor(SVC::color(20));
  buildHeaderBar();
  const double w = SVC::screenWidth();
  const double statusBar = kStatusBarHeight;
  queryTable_ = std::make_shared<ui::TableView>(gfx::Rect{0, 43, w, SVC::screenHeight() - statusBar - 44 - 49 + 5},
                                                ui::TableViewStyle::Plain);
  queryTable_->setBackgroundColor(gfx::Color::clear());
  queryTable_->setSeparatorColor(SVC::color(17));
  queryTable_->setSeparatorInset({});
  auto self = sharedAs<YRKPersionSearchViewController>();
  queryTable_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  queryTable_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  queryTable_->setIdentifier("PeopleSearchTable");
  view()->addSubview(queryTable_);
  // This has to follow the table: the state views copy its frame, and being added later they lie
  // above it.
  buildStateViews();

  YRKIntroduceWindow::startInroduceWithPics({ShellArtwork::image("mask_search_persion.png")},
                                            {gfx::Rect{w / 2 + 18, 70, 118, 65}},
                                            {gfx::Path::roundedRect({w / 2 - 10, 17, 72, 54}, 72)}, 7, nullptr,
                                            false, false);
}

void YRKPersionSearchViewController::buildHeaderBar() {
  const double w = SVC::screenWidth();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 44});
  header->setBackgroundColor(gfx::Color::clear());
  // The field takes what is left after 10-point margins, the 65-point button and the 5-point gap.
  // On a 375-point screen it is 285 wide, from 10 to 295, and the button runs from 300 to 365.
  const double fieldWidth = w - 20 - 65 - 5;
  auto ground = std::make_shared<ui::ImageView>(gfx::Rect{10, 5, fieldWidth, 34});
  ground->setImage(UIImage_Util::fillImageWithColor(ShellArtwork::image("searchFieldBG.png"), SVC::color(17)));
  ground->setBackgroundColor(SVC::color(17));
  ground->layer()->setCornerRadius(5);
  ground->setClipsToBounds(true);
  // Image views do not take touches by default in UIKit, and the input field lies inside this one,
  // so without this line it could not be tapped.
  ground->setUserInteractionEnabled(true);
  auto magnifier = std::make_shared<ui::ImageView>(gfx::Rect{13, 10, 15, 15});
  magnifier->setImage(ShellArtwork::image("searchButton.png"));
  ground->addSubview(magnifier);

  inputField_ = CMTextField::init();
  // Starts at 40 to clear the magnifier, which ends at 28, and runs to the right edge of the
  // ground.
  inputField_->setFrame({40, 2, fieldWidth - 40, 34 - 4});
  inputField_->setPlaceholder("搜索主播名");
  inputField_->setPlaceholderTextColor(SVC::color(14));
  inputField_->setPlaceholderInset({7, 5, 0, 2});
  inputField_->setFont(gfx::Font::systemFont(13));
  inputField_->setTextColor(SVC::color(12));
  inputField_->setClearButtonMode(ui::TextFieldViewMode::Always);
  inputField_->setIdentifier("PeopleSearchInput");
  ground->addSubview(inputField_);
  header->addSubview(ground);

  auto search = ui::Button::buttonWithType(ui::ButtonType::Custom);
  search->setFrame({ground->frame().maxX() + 5, 5, 65, 34});
  search->setTitle("搜索");
  search->setTitleColor(gfx::Color::white());
  search->titleLabel()->setFont(gfx::Font::systemFont(15));
  search->setBackgroundColor(gfx::Color::fromRGB(62, 106, 197));
  search->layer()->setCornerRadius(5);
  search->setClipsToBounds(true);
  search->setIdentifier("PeopleSearchButton");
  std::weak_ptr<YRKPersionSearchViewController> weak = sharedAs<YRKPersionSearchViewController>();
  search->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleSearchPersionBtn();
      },
      ui::ControlEvents::TouchUpInside);
  header->addSubview(search);
  view()->addSubview(header);
}

// Builds two covers for the table area, both hidden at first. requestDodEdarSearchResult raises
// the loading cover, and showResults hides it and decides on the empty one.
void YRKPersionSearchViewController::buildStateViews() {
  const double w = SVC::screenWidth();
  const gfx::Rect frame = queryTable_->frame();
  const gfx::Color grey = gfx::Color::fromWhite(0.6);

  emptyView_ = std::make_shared<ui::View>(frame);
  emptyView_->setBackgroundColor(SVC::color(20));
  emptyView_->setHidden(true);
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{w / 2 - 52, 82, 104, 104});
  picture->setImage(ShellArtwork::image("empty_persion.png"));
  emptyView_->addSubview(picture);
  auto note = SVC::label({0, picture->frame().maxY() + 12, w, 20}, kEmptyText, grey, 15);
  note->setTextAlignment(gfx::TextAlignment::Center);
  emptyView_->addSubview(note);
  std::weak_ptr<YRKPersionSearchViewController> weak = sharedAs<YRKPersionSearchViewController>();
  ui::addGestureRecognizer(*emptyView_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = weak.lock()) {
      // Cleared before the field resigns, so that a text change raised by resigning cannot
      // schedule a new search. keyboardWillShow sets it again.
      page->canRequest_ = false;
      page->inputField_->resignFirstResponder();
    }
  }));
  view()->addSubview(emptyView_);

  loadingView_ = std::make_shared<ui::View>(frame);
  loadingView_->setBackgroundColor(SVC::color(20));
  loadingView_->setHidden(true);
  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  spinner->setFrame({w / 2 - 53, 14, 16, 16});
  spinner->setColor(grey);
  spinner->startAnimating();
  loadingView_->addSubview(spinner);
  loadingView_->addSubview(SVC::label({w / 2 - 32, 14, 120, 20}, kLoadingText, grey, 15));
  view()->addSubview(loadingView_);
}

void YRKPersionSearchViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<YRKPersionSearchViewController> weak = sharedAs<YRKPersionSearchViewController>();
  // The list is emptied in viewWillDisappear, so a non-empty list means the observers are still in
  // place and must not be added again.
  if (observers_.empty()) {
    // Text changes of this page's own field only: another field's typing must not start a search
    // for whatever this field holds.
    observers_.push_back(center.addObserverForName(fnd::UITextFieldTextDidChangeNotification, nullptr,
                                                   [weak](const fnd::Notification& note) {
                                                     auto page = weak.lock();
                                                     if (page && note.object == page->inputField_)
                                                       page->handleUITextFieldTextDidChangeNotification();
                                                   }));
    observers_.push_back(center.addObserverForName(fnd::UIKeyboardWillShowNotification, nullptr,
                                                   [weak](const fnd::Notification&) {
                                                     if (auto page = weak.lock()) page->keyboardWillShow();
                                                   }));
  }
  // Comes after the registrations so that the keyboard notification caused by taking the focus
  // reaches keyboardWillShow.
  if (inputField_) inputField_->becomeFirstResponder();
}

void YRKPersionSearchViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // The observers go before the field resigns, so nothing sent while the keyboard closes comes
  // back to this page.
  for (const auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  observers_.clear();
  if (inputField_) inputField_->resignFirstResponder();
}

// canRequest_ gates the searches started by typing. Scrolling and tapping the empty view turn it
// off, and a rising keyboard turns it on. The search button does not consult it.
void YRKPersionSearchViewController::keyboardWillShow() { canRequest_ = true; }

// Runs when a drag ends with momentum, so a swipe through the list puts the keyboard away, while a
// slow drag that stops under the finger does not come here.
void YRKPersionSearchViewController::scrollViewWillBeginDecelerating(ui::ScrollView&) {
  canRequest_ = false;
  if (inputField_) inputField_->resignFirstResponder();
}

void YRKPersionSearchViewController::cancelDelayedSearch() {
  fnd::RunLoop::main().cancelPerforms(this, SVC::kDelayedSearch);
}

void YRKPersionSearchViewController::handleUITextFieldTextDidChangeNotification() {
  // Each change drops the waiting search and may schedule a new one. Typing "a" and then "ab"
  // within kSearchDelay sends one request, for "ab".
  cancelDelayedSearch();
  const std::string text = inputField_ ? inputField_->text() : std::string();
  std::weak_ptr<YRKPersionSearchViewController> weak = sharedAs<YRKPersionSearchViewController>();
  if (canRequest_ && !text.empty()) {
    // The text is captured by value, so the search uses what the field held at this change, not
    // what it holds when the delay ends.
    fnd::RunLoop::main().performAfterDelay(this, SVC::kDelayedSearch, kSearchDelay, [weak, text] {
      if (auto page = weak.lock()) page->requestDodEdarSearchResult(text);
    });
  }
  if (text.empty()) {
    // A cleared field goes back to the recommended list after the same delay. Showing the table
    // and hiding the empty view undoes what showResults does for a reply with no rows.
    fnd::RunLoop::main().performAfterDelay(this, SVC::kDelayedReturn, kSearchDelay, [weak] {
      auto page = weak.lock();
      if (!page) return;
      page->searchType_ = 0;
      page->emptyView_->setHidden(true);
      page->queryTable_->setHidden(false);
      page->queryTable_->reloadData();
    });
  }
}

void YRKPersionSearchViewController::handleSearchPersionBtn() {
  // Searches at once, without the typing delay, and also passes on an empty text.
  requestDodEdarSearchResult(inputField_ ? inputField_->text() : std::string());
}

std::string YRKPersionSearchViewController::searchUrl(const std::string& text, const std::string& token) {
  std::string url = YRKConfiguredServer("RichSearchServer") + kSearchPath;
  // The length is cut in UTF-16 units and before escaping, so the cut cannot fall inside a percent
  // sequence.
  const std::string input = fnd::text::utf16Substring(text, 0, kMaxInputLength);
  // The token goes only to the system's own hosts.
  const bool trusted = YRKAccountLinks::isTrustedUrl(url);
  url += "?input=" + fnd::percentEncode(input, fnd::kUrlFormValueEscapes) +
         "&token=" + (trusted ? fnd::percentEncode(token, fnd::kUrlFormValueEscapes) : std::string());
  return url;
}

// Turns the reply's table form, a header of column names and rows of plain values, into one
// dictionary per row. A header of YrkName and HomePageURL with the row ["Li"] gives just YrkName =
// "Li", because pairing stops at the shorter of the two.
fnd::Value YRKPersionSearchViewController::rowsFromReply(const std::string& text) {
  auto result = std::make_shared<MRDWeDodEdarSearchResult>();
  result->parseFromString(text);
  fnd::Value rows = fnd::Value::array();
  const fnd::Value& header = result->header();
  for (const fnd::Value& row : result->data().items()) {
    // Caps how many rows one reply can put into the table; the first kMaxRows are kept in their
    // order.
    if (rows.count() >= kMaxRows) break;
    fnd::Value dict = fnd::Value::dictionary();
    if (row.isArray()) {
      for (size_t i = 0; i < header.count() && i < row.count(); ++i) {
        const std::string key = SVC::text(header[i]);
        // A column whose name is empty or not a string cannot be looked up later, so its values
        // are dropped.
        if (key.empty()) continue;
        fnd::Value value = row[i];
        // Every tag becomes a label and can add a line to the row, so the list is cut here before
        // any layout is done.
        if (key == "BigvInfo" && value.isArray() && value.count() > kMaxTags) {
          fnd::Value cut = fnd::Value::array();
          for (size_t t = 0; t < kMaxTags; ++t) cut.append(value[t]);
          value = cut;
        }
        dict.set(key, value);
      }
    }
    // An entry that is not an array is still added, as an empty dictionary. It shows as a row with
    // no name and no link.
    rows.append(dict);
  }
  return rows;
}

void YRKPersionSearchViewController::requestDodEdarSearchResult(const std::string& text) {
  searchType_ = 1;
  loadingView_->setHidden(false);
  view()->bringSubviewToFront(loadingView_.get());
  YRKURLRequest request;
  request.url = searchUrl(text, YRKWebSocketModule::sharedInstance().wsToken());
  // Puts an upper limit on the reply body.
  request.maxBodyBytes = kMaxReplyBytes;
  std::weak_ptr<YRKPersionSearchViewController> weak = sharedAs<YRKPersionSearchViewController>();
  auto task = YRKURLSession::sharedSession()->dataTaskWithRequest(
      request, [weak](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse>, std::optional<YRKURLError> error) {
        std::string body;
        // On an error, or with no data, the body stays empty but still goes to takeReply, so the
        // loading view is removed after a failure too.
        if (data && !error) body.assign(data->begin(), data->end());
        // takeReply changes views, so the reply is handed to the main queue; a page that closed
        // while waiting is skipped there.
        fnd::DispatchQueue::mainQueue().async([weak, body] {
          if (auto page = weak.lock()) page->takeReply(body);
        });
      });
  // The task does not start until it is resumed.
  task->resume();
}

void YRKPersionSearchViewController::takeReply(const std::string& text) {
  searchType_ = 1;
  dataList_ = rowsFromReply(text);
  // The stored tag views are keyed by row position, so those of the previous reply would turn up
  // under new rows. Clear them before showResults reloads the table and builds new ones.
  bigVViewDic_.clear();
  showResults();
  cancelDelayedSearch();
}

void YRKPersionSearchViewController::showResults() {
  const bool empty = dataList_.count() == 0;
  emptyView_->setHidden(!empty);
  if (empty) view()->bringSubviewToFront(emptyView_.get());
  queryTable_->setHidden(empty);
  loadingView_->setHidden(true);
  queryTable_->reloadData();
}

// Lays the tags out in lines, stores the finished container under the index path, and returns the
// number of lines. With 302 points of width and three tags of 100-point text, each label is 112
// wide. They start at 0 and 117; the third would end at 234 + 112 = 346, so it opens a second line
// and the result is 2.
int64_t YRKPersionSearchViewController::getLinesFromBigV(const fnd::Value& tags, double allWidth, double itemHeight,
                                                         const gfx::Font& font, const ui::IndexPath& indexPath) {
  // Returns before anything is stored, so a row without tags has no entry and gets no tag view in
  // its cell.
  if (!SVC::nonEmptyList(tags)) return 0;
  auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, allWidth, itemHeight});
  container->setBackgroundColor(gfx::Color::clear());
  double x = 0;
  int64_t line = 0;
  for (const fnd::Value& tag : tags.items()) {
    const std::string t = SVC::text(tag);
    const double w = std::ceil(gfx::measureText(t, font).width);
    // The 12 points are the room around the text inside the label; the 5 added to x further down
    // is the gap to the next one.
    if (x + w + 12 > allWidth) {
      ++line;
      x = 0;
    }
    auto l = SVC::label({x, static_cast<double>(line) * (itemHeight + SVC::kTagGap), w + 12, itemHeight}, t,
                        SVC::color(518), font.pointSize());
    // The label was made with the system font of this size. Setting the measured font itself keeps
    // the computed width right for any font passed in.
    l->setFont(font);
    l->layer()->setCornerRadius(itemHeight / 2);
    l->setClipsToBounds(true);
    l->layer()->setBorderWidth(1);
    l->layer()->setBorderColor(SVC::color(516));
    l->setBackgroundColor(SVC::color(517));
    l->setTextAlignment(gfx::TextAlignment::Center);
    container->addSubview(l);
    x += w + 12 + 5;
  }
  container->setFrame({0, 0, allWidth, static_cast<double>(line + 1) * (itemHeight + SVC::kTagGap)});
  // Measuring the same row again replaces the container. cellForRowAtIndexPath adds whichever one
  // is stored at that time.
  bigVViewDic_[{indexPath.section, indexPath.row}] = container;
  return line + 1;
}

int64_t YRKPersionSearchViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The row and height callbacks must switch on searchType_ in the same way as the cell callback,
  // as both lists share this one table.
  return searchType_ == 1 ? static_cast<int64_t>(dataList_.count()) : static_cast<int64_t>(adverList_.size());
}

std::optional<double> YRKPersionSearchViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (searchType_ != 1) return 55.0;
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= dataList_.count()) return 52.0;
  // This call also builds the tag view that the cell will show, so a height must be asked for
  // before its cell is made.
  const int64_t n = getLinesFromBigV(dataList_[static_cast<size_t>(ip.row)]["BigvInfo"], SVC::screenWidth() - 73,
                                     SVC::kTagHeight, gfx::Font::systemFont(12), ip);
  if (n == 0) return 52.0;
  // Text lines plus the gaps between them on a fixed 58 points. One line gives 17 + 58 = 75, and
  // two give 34 + 58 + 6 = 98.
  return static_cast<double>(n) * SVC::kTagHeight + 58 + static_cast<double>(n - 1) * SVC::kTagGap;
}

std::optional<double> YRKPersionSearchViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return searchType_ == 1 ? 0.0 : 30.0;
}

ui::ViewPtr YRKPersionSearchViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  // Goes with the height of 0 returned above for result mode; the two have to change together.
  if (searchType_ == 1) return nullptr;
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, SVC::screenWidth(), 30});
  header->setBackgroundColor(SVC::color(520));
  header->addSubview(SVC::label({10, 0, 65, 30}, kHeaderText, SVC::color(519), 13));
  return header;
}

ui::TableViewCellPtr YRKPersionSearchViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // Applied just once, when a cell is created, because a reused cell keeps its background views.
  auto dress = [](ui::TableViewCell& cell) {
    cell.setBackgroundColor(SVC::color(20));
    auto selected = std::make_shared<ui::View>(cell.bounds());
    selected->setBackgroundColor(SVC::color(17));
    cell.setSelectedBackgroundView(selected);
  };
  if (searchType_ == 1) {
    auto cell = std::dynamic_pointer_cast<persionSearchCell>(table.dequeueReusableCellWithIdentifier(SVC::kResultIdentifier));
    if (!cell) {
      cell = std::make_shared<persionSearchCell>(SVC::kResultIdentifier);
      dress(*cell);
    }
    // An index outside the current list gets a bare cell instead of reading past the end.
    if (ip.row < 0 || static_cast<size_t>(ip.row) >= dataList_.count()) return cell;
    const fnd::Value& row = dataList_[static_cast<size_t>(ip.row)];
    const std::string name = SVC::text(row["YrkName"]);
    cell->nameLabel->setText(name);
    const std::string image = SVC::text(row["ImageURL"]);
    // Both branches set the picture, since a reused cell still carries the avatar of the row it
    // showed before.
    if (!image.empty()) UIImageView_YRKURLCache::yrk_setImageWithURL(cell->headImage, image, SVC::placeholderAvatar());
    else cell->headImage->setImage(SVC::placeholderAvatar());
    cell->bigV->setHidden(!SVC::nonEmptyList(row["BigvInfo"]));
    // A reused cell may still hold another row's tags. They are removed first, or the new ones
    // would be drawn over them.
    for (const auto& sub : cell->subLabel->subviews()) sub->removeFromSuperview();
    auto stored = bigVViewDic_.find({ip.section, ip.row});
    if (stored != bigVViewDic_.end() && stored->second) cell->subLabel->addSubview(stored->second);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<DodEdarOwnerTableViewCell>(table.dequeueReusableCellWithIdentifier(SVC::kOwnerIdentifier));
  if (!cell) {
    cell = std::make_shared<DodEdarOwnerTableViewCell>(SVC::kOwnerIdentifier);
    dress(*cell);
  }
  // The recommended list may contain null pointers, so the entry itself is checked as well as the
  // index.
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= adverList_.size() || !adverList_[static_cast<size_t>(ip.row)]) return cell;
  const OwnerInfo& owner = *adverList_[static_cast<size_t>(ip.row)];
  cell->nameLabel->setText(owner.ownerName());
  cell->topicLabel->setText(owner.topic());
  if (!owner.ownerAccountImg().empty()) UIImageView_YRKURLCache::yrk_setImageWithURL(cell->headImage, owner.ownerAccountImg(), SVC::placeholderAvatar());
  else cell->headImage->setImage(SVC::placeholderAvatar());
  if (!owner.colorString().empty()) {
    cell->smallRound->setHidden(false);
    cell->smallRound->setBackgroundColor(YRKLTUIUtil::colorWithHexStr(owner.colorString()));
  } else {
    // Needed for reuse: a cell that last showed an owner with a colour would otherwise keep its
    // dot.
    cell->smallRound->setHidden(true);
  }
  return cell;
}

void YRKPersionSearchViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  std::string url;
  if (searchType_ == 1) {
    if (ip.row >= 0 && static_cast<size_t>(ip.row) < dataList_.count())
      url = SVC::text(dataList_[static_cast<size_t>(ip.row)]["HomePageURL"]);
  } else if (ip.row >= 0 && static_cast<size_t>(ip.row) < adverList_.size() && adverList_[static_cast<size_t>(ip.row)]) {
    url = adverList_[static_cast<size_t>(ip.row)]->linkUrl();
  }
  // Covers a row without a link as well as an index outside the list; the page then stays open.
  if (url.empty()) return;
  openUrl(url);
}

void YRKPersionSearchViewController::openUrl(const std::string& url) {
  ui::ViewControllerPtr owner = owner_.lock();
  // With no owner set, or after it has gone, the page dismisses itself.
  if (!owner) owner = sharedAs<ui::ViewController>();
  // Holds its own copy of the link and no pointer to the page, because it may run after the
  // dismissal has ended and the page is gone.
  auto open = [url] {
    if (SVC::urlOpener()) SVC::urlOpener()(url);
    else YRKCommonWebViewController::redirectWithUrl(url);
  };
  // The search page goes first (not animated); the browser opens on the page beneath it.
  SVC::dismissShowing(*owner, false, open);
}

// ---------------------------------------------------------------------------------------------
// Registration

void registerSearchPages(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKSearchViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  // Objects made through the registry come from CMViewController::create, as the child page in
  // initExtendedData does.
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKSearchViewController>()); };
  fnd::PropertyInfo type;
  type.name = "searchType";
  type.kind = fnd::PropertyKind::Int;
  // Lets callers choose the tab by property name. The value is used when the view loads, so it has
  // to be set before that; a later change does not switch tabs by itself. An object of another
  // class is left alone.
  type.setter = [](fnd::Object& object, const fnd::Value& value) {
    if (auto* page = dynamic_cast<YRKSearchViewController*>(&object)) page->setSearchType(static_cast<uint64_t>(value.intValue()));
  };
  type.getter = [](const fnd::Object& object) {
    auto* page = dynamic_cast<const YRKSearchViewController*>(&object);
    // An object of another class yields an empty value.
    return page ? fnd::Value(static_cast<int64_t>(page->searchType())) : fnd::Value();
  };
  info.properties.push_back(type);
  registry.add(std::move(info));
  registerPageClass<YRKPersionSearchViewController, YRKStockBaseViewController>(registry);
}

}  // namespace yrk
