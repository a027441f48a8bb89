/*
 * Builds the side menu as layers: a themed gradient with two waves, a table whose header shows the
 * user, and a footer of three buttons. Content comes from YRKLeftMenuServices: reloadConfig fills
 * config_ for the rows, and _refreshView fills and lays out the header. Showing the menu ends in
 * menuWillAppear and hiding it in menuWillDisappear, whether the news comes from the view's window
 * or from the controller's own callbacks; appearing_ keeps a second report from repeating the
 * work. A tap on a row, the header or a footer button is passed on to the services, which open
 * pages and follow addresses. Views must be built before the header is refreshed, because the
 * layout starts from their frames.
 */
#include "LeftViewController.h"

#include <algorithm>
#include <cstdio>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "ShellArtwork.h"
#include "ShellStandInPages.h"
#include "YRKStockLeftMenuViewController.h"
#include "YRKStockSettingViewController.h"
#include "UIImage+Util.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIView+FrameSperator.h"
#include "UIView+RedPointExt.h"
#include "YRKIntroduceWindow.h"
#include "YRKLoginCallbackPage.h"
#include "YRKProjectContext.h"
#include "YRKNoticeManager.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace LeftViewController_detail {

constexpr char kProfileNotification[] = "DLUserManagement_UpdateUserProfileNotification";
constexpr char kLoginNotification[] = "YRKAccountDataModule_UserLoginSuccessNotification";
constexpr char kAudioNotification[] = "YRKDodEdarAudioNotification";
// Lets cellForRowAtIndexPath find the separator again in a reused cell and recolour it.
constexpr int64_t kSeparatorTag = 1240;
constexpr gfx::Color kCoinColor = gfx::Color::fromRGB(240, 195, 50);

// The fallback serves two cases: no current theme at all, and a theme that has no colour under
// this id.
gfx::Color themeColor(uint64_t id, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

// The background: the gradient layer follows the view's size.
class BackgroundView : public ui::View {
 public:
  explicit BackgroundView(const gfx::Rect& frame) : ui::View(frame) {
    gradient = std::make_shared<ui::GradientLayer>();
    gradient->setStartPoint({0, 0});
    // Layer points are in unit coordinates, so (0, 0) to (0, 1) runs the gradient from the top
    // edge to the bottom edge.
    gradient->setEndPoint({0, 1});
    gradient->setFrame(bounds());
    layer()->addSublayer(gradient);
  }
  void layoutSubviews() override { gradient->setFrame(bounds()); }
  // Public because _renderBgView keeps this layer in gradientLayer_ and recolours it when the
  // theme changes.
  std::shared_ptr<ui::GradientLayer> gradient;
};

// The menu's own view: tells when it enters or leaves a window.
class RootView : public ui::View {
 public:
  using ui::View::View;
  void didMoveToWindow() override {
    // The callback is assigned after construction, so it may still be empty here.
    if (windowChanged) windowChanged(window() != nullptr);
  }
  std::function<void(bool inWindow)> windowChanged;
};

// The entry a row's cell was made for, so a changed configuration gets new cells.
struct LeftMenuCell : ui::TableViewCell {
  using ui::TableViewCell::TableViewCell;
  YRKLeftMenuEntry entry;
};

constexpr auto kFlexibleSize = ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight;

}  // namespace LeftViewController_detail

LeftViewController::~LeftViewController() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

// ------------------------------------------------------------------------------ life cycle

void LeftViewController::initExtendedData() {
  namespace d = LeftViewController_detail;
  // The lines below call shared_from_this, which needs an owning shared_ptr, so this work cannot
  // be moved into the constructor. The handlers hold weak pointers and do nothing once the menu is
  // gone.
  CMViewController::initExtendedData();
  std::weak_ptr<LeftViewController> weak = sharedAs<LeftViewController>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.addObserver(shared_from_this(), d::kProfileNotification, nullptr, [weak](const fnd::Notification&) {
    if (auto self = weak.lock()) self->_refreshView();
  });
  center.addObserver(shared_from_this(), d::kLoginNotification, nullptr, [weak](const fnd::Notification&) {
    // May come from any thread: the header is touched on the main queue only.
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto self = weak.lock()) self->handleUserLogin();
    });
  });
}

void LeftViewController::loadView() {
  namespace d = LeftViewController_detail;
  auto root = std::make_shared<d::RootView>(ui::Screen::main().bounds());
  std::weak_ptr<LeftViewController> weak = sharedAs<LeftViewController>();
  // The controller owns this view, so a strong capture would make a cycle and neither would be
  // freed. Leaving a window is handled at once, entering only at the next turn. If the view goes
  // in and straight out, the exit runs first, and the queued check then finds no window and does
  // nothing.
  root->windowChanged = [weak](bool inWindow) {
    auto self = weak.lock();
    if (!self) return;
    if (!inWindow) {
      self->menuWillDisappear();
      return;
    }
    // The container puts the view in and takes it out again in one turn while it loads: only
    // a view still in a window at the next turn is shown.
    fnd::DispatchQueue::mainQueue().async([weak] {
      auto me = weak.lock();
      if (me && me->isViewLoaded() && me->view()->window()) me->menuWillAppear();
    });
  };
  setView(root);
}

void LeftViewController::loadUIData() {
  CMViewController::loadUIData();
  settings_ = YRKLeftMenuSettings::fromConfiguration();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // The frame is upright whatever way the screen is turned: a 667 × 375 screen still gives a view
  // 375 wide and 667 high, and so a menu width_ of 0.8 × 375 = 300.
  view()->setFrame({0, 0, std::min(screen.width, screen.height), std::max(screen.width, screen.height)});
  width_ = 0.8 * view()->bounds().width();
  footerH_ = kFooterH;
  // The order matters. The background is added first so that it lies under the rest, the table
  // subtracts footerH_ from its height, and _refreshView needs the header views that
  // _renderTableView creates.
  _renderBgView();
  _renderTableView();
  _renderFooterView();
  reloadConfig();
  _refreshView();
}

void LeftViewController::viewWillAppear(bool animated) {
  CMViewController::viewWillAppear(animated);
  menuWillAppear();
}

void LeftViewController::viewWillDisappear(bool animated) {
  CMViewController::viewWillDisappear(animated);
  menuWillDisappear();
}

void LeftViewController::menuWillAppear() {
  namespace d = LeftViewController_detail;
  // Both viewWillAppear and the window callback lead here, and the first one to arrive does the
  // work. Without a table nothing is marked as done, so a later call can still do it.
  if (appearing_ || !tableView_) return;
  appearing_ = true;
  std::weak_ptr<LeftViewController> weak = sharedAs<LeftViewController>();
  // This observer lives only while the menu is showing. Its token is kept so that
  // menuWillDisappear can remove exactly this registration.
  audioObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      d::kAudioNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->hdGoToAudio();
      });
  // The rows are read from config_, so it has to be renewed before reloadData below.
  reloadConfig();
  _refreshView();
  auto& services = YRKLeftMenuServices::shared();
  // The header has already been drawn from the data at hand. Whatever these requests change
  // becomes visible at a later _refreshView, such as the one the profile notification triggers.
  if (services.isLogin()) {
    services.refreshUserHVCoin();
    services.refreshUserLevelAndPoint();
  }
  tableView_->reloadData();
}

void LeftViewController::menuWillDisappear() {
  // Clearing the flag lets the next appearance run in full. A second call for the same
  // disappearance is harmless, since the token is already empty.
  appearing_ = false;
  if (audioObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(audioObserver_);
  audioObserver_.reset();
}

void LeftViewController::vcStatusBarFrameChange(const fnd::Notification& notification) {
  CMViewController::vcStatusBarFrameChange(notification);
  updateFooterPos();
}

void LeftViewController::updateLayout() {
  CMViewController::updateLayout();
  updateFooterPos();
}

void LeftViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  CMViewController::vcMsgThemeChange(notification);
  // Rows take their line colour from the theme when they are served, so visible rows must be asked
  // for again. A hidden menu can wait, because menuWillAppear reloads the table anyway.
  if (isShowLeftView() && tableView_) tableView_->reloadData();
}

void LeftViewController::reloadConfig() {
  // Replaces the entries only; the table keeps its old rows until someone calls reloadData.
  config_ = YRKLeftMenuEntries::entriesFor(YRKLeftMenuServices::shared().leftConfig(), settings_);
}

// ------------------------------------------------------------------------------ building

void LeftViewController::_renderBgView() {
  namespace d = LeftViewController_detail;
  const gfx::Rect bounds = view()->bounds();
  auto background = std::make_shared<d::BackgroundView>(bounds);
  background->setAutoresizingMask(d::kFlexibleSize);
  // The background and the waves are decoration and must not take touches.
  background->setUserInteractionEnabled(false);
  view()->addSubview(background);
  gradientLayer_ = background->gradient;
  // This callback is the only place here that colours the gradient. The first colour belongs to
  // the top edge and the second to the bottom edge.
  attachThemeChangeCallback(
      [this](const fnd::Value&) {
        gradientLayer_->setColors({d::themeColor(2101, gfx::Color::fromRGB(38, 45, 56)),
                                   d::themeColor(2102, gfx::Color::fromRGB(20, 24, 30))});
      },
      "LeftMenuGradient");
  // The two waves differ only in their phase, given in radians. On a 375-point screen a half wave
  // is 180 points, so phases 33.6 and 4.7 put the first wave about 144 points to the right of the
  // second. Where the bands overlap, the two tints of 0.1 add up to about 0.19.
  auto makeWave = [&](double ofsX) {
    auto wave = std::make_shared<CMWaveView>(bounds);
    wave->setAutoresizingMask(d::kFlexibleSize);
    wave->setUserInteractionEnabled(false);
    wave->setOfsY(kWaveBase);
    wave->setOfsX(ofsX);
    view()->addSubview(wave);
    wave->animateWave();
    return wave;
  };
  wave1_ = makeWave(33.6);
  wave2_ = makeWave(4.7);
}

void LeftViewController::_renderTableView() {
  namespace d = LeftViewController_detail;
  gfx::Rect frame = view()->bounds();
  frame.size.width = width_;
  frame.size.height -= footerH_;
  tableView_ = std::make_shared<ui::TableView>(frame);
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setAutoresizingMask(d::kFlexibleSize);
  tableView_->setRowHeight(kRowH);
  auto self = sharedAs<LeftViewController>();
  // These pointers share ownership with the controller's own shared_ptr but point at its data
  // source and delegate bases.
  tableView_->setDataSource(std::shared_ptr<ui::TableViewDataSource>(self, this));
  tableView_->setTableDelegate(std::shared_ptr<ui::TableViewDelegate>(self, this));

  tableHeader_ = std::make_shared<ui::View>(gfx::Rect{0, 0, view()->bounds().width(), kHeaderH});
  tableHeader_->setIdentifier("LeftMenuHeader");
  tableHeader_->setBackgroundColor(gfx::Color::clear());
  std::weak_ptr<LeftViewController> weak = self;

  avtor_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  avtor_->setFrame({width_ / 2 - kAvatarSide / 2, 100 - kAvatarSide / 2, kAvatarSide, kAvatarSide});
  avtor_->setIdentifier("LeftMenuAvatar");
  avtor_->setImage(ShellArtwork::image("default_avtor"));
  avtor_->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
  // A radius of half the side, together with the mask, cuts the square picture to a circle.
  avtor_->layer()->setCornerRadius(kAvatarSide / 2);
  avtor_->layer()->setMasksToBounds(true);
  avtor_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto s = weak.lock()) s->handleChangeAvtor();
      },
      ui::ControlEvents::TouchUpInside);
  tableHeader_->addSubview(avtor_);

  lbName_ = std::make_shared<ui::Label>(gfx::Rect{0, avtor_->frame().maxY() + 10, tableHeader_->bounds().width(), 22});
  lbName_->setText(kLoginPrompt);
  lbName_->setFont(gfx::Font::systemFont(18));
  lbName_->setTextColor(gfx::Color::white());
  lbName_->setTextAlignment(gfx::TextAlignment::Center);
  // The label was made as wide as the header, which spans the whole view, while the avatar is
  // centred in the narrower menu. With a 375-point view the label's centre moves from 187.5 to
  // 150.
  lbName_->setCenter({avtor_->center().x, lbName_->center().y});
  tableHeader_->addSubview(lbName_);

  // The tap covers the whole header and leads to the login page or the personal page. The star
  // view below ignores touches so that it does not get in the way of this.
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto s = weak.lock()) s->handleLoginBtn();
  });
  ui::addGestureRecognizer(*tableHeader_, tap);

  starLevelViewCell_ = std::make_shared<StarLevelView>(gfx::Rect{0, (kStarBandH - kStarSide) / 2, 100, kStarSide});
  starLevelViewCell_->setUserInteractionEnabled(false);
  starLevelViewCell_->setPadding(5);
  starLevelViewCell_->setFullStarImg(ShellArtwork::image("lf_star_full"));
  starLevelViewCell_->setHalfStarImg(ShellArtwork::image("lf_star_half"));
  starLevelViewCell_->setNoneStarImg(ShellArtwork::image("lf_star_none"));
  tableHeader_->addSubview(starLevelViewCell_);

  // Provisional places for the coin label and the arrow: _refreshView moves them under the name
  // for a logged-in user and hides them otherwise. Only the arrow's x, width_ - 20, is final,
  // which leaves 5 points between it and the coin label's right end at width_ - 25.
  const double coinLeft = starLevelViewCell_->frame().maxX() + 5;
  lbHVb_ = std::make_shared<ui::Label>(gfx::Rect{coinLeft, 0, width_ - 25 - coinLeft, 20});
  lbHVb_->setText("0.0币");
  lbHVb_->setFont(gfx::Font::systemFont(12));
  lbHVb_->setTextColor(d::kCoinColor);
  lbHVb_->setTextAlignment(gfx::TextAlignment::Left);
  lbHVb_->setCenter({lbHVb_->center().x, avtor_->center().y + 8});
  tableHeader_->addSubview(lbHVb_);

  arrowImg_ = std::make_shared<ui::ImageView>(ShellArtwork::image("lf_arrow.png"));
  gfx::Rect arrow = arrowImg_->frame();
  arrow.origin = {width_ - 20, lbHVb_->center().y - arrow.height() / 2};
  arrowImg_->setFrame(arrow);
  tableHeader_->addSubview(arrowImg_);

  vipView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 22, 22});
  vipView_->setImage(ShellArtwork::image("dodedar_user_v.png"));
  vipView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  tableHeader_->addSubview(vipView_);

  tableView_->setTableHeaderView(tableHeader_);
  view()->addSubview(tableView_);
}

void LeftViewController::_renderFooterView() {
  footer_ = std::make_shared<ui::View>(gfx::Rect{0, view()->bounds().height() - footerH_, width_, footerH_});
  footer_->setBackgroundColor(gfx::Color::clear());
  footer_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  struct Column {
    const char* title;
    const char* image;
    const char* identifier;
    void (LeftViewController::*action)();
  };
  // Entries stand in column order from the left and are indexed by the column number, so there
  // must be at least as many of them as parts in the "1:1:1" below. In a menu 300 wide each button
  // is 100 wide.
  static constexpr Column kColumns[] = {
      {"设置", "set", "LeftMenuSetting", &LeftViewController::handleSetting},
      {"换肤", "changeskin", "LeftMenuSkin", &LeftViewController::handleChangeSkin},
      {"客服", "service", "LeftMenuService", &LeftViewController::handleService},
  };
  std::weak_ptr<LeftViewController> weak = sharedAs<LeftViewController>();
  UIView_FrameSperator::divideRectByHorizontal(footer_->bounds(), "1:1:1", [&](int64_t column, int64_t, const gfx::Rect& cell) {
    const Column& c = kColumns[column];
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame(cell);
    button->setIdentifier(c.identifier);
    button->setTitle(std::string(c.title));
    button->setTitleColor(gfx::Color::white());
    button->setTitleColor(gfx::Color::lightGray(), ui::ControlState::Highlighted);
    button->setImage(ShellArtwork::image(c.image));
    button->titleLabel()->setFont(gfx::Font::systemFont(16));
    button->setTitleEdgeInsets({0, 10, 0, 0});
    auto action = c.action;
    button->addTarget(
        [weak, action](ui::Control&, const ui::Event*) {
          if (auto s = weak.lock()) ((*s).*action)();
        },
        ui::ControlEvents::TouchUpInside);
    footer_->addSubview(button);
  });
  view()->addSubview(footer_);
  updateFooterPos();
}

void LeftViewController::updateFooterPos() {
  // Layout and status bar events may arrive before the footer exists.
  if (!footer_ || !isViewLoaded()) return;
  gfx::Rect f = footer_->frame();
  f.origin.y = view()->bounds().height() - footerH_;
  footer_->setFrame(f);
}

// ------------------------------------------------------------------------------ header

void LeftViewController::_drawAvtorCircle() {
  // Each refresh draws the ring anew. Without removing the old layer the translucent rings would
  // pile up and grow brighter, and one would stay behind where the avatar used to be.
  if (circleLy_) circleLy_->removeFromSuperlayer();
  circleLy_ = std::make_shared<ui::ShapeLayer>();
  circleLy_->setFrame(tableHeader_->bounds());
  circleLy_->setFillColor(gfx::Color::clear());
  circleLy_->setStrokeColor(gfx::Color::white());
  circleLy_->setLineWidth(0.8);
  circleLy_->setOpacity(0.3);
  // The ring's line runs 2 points outside the avatar; at a width of 0.8 this leaves a gap of 1.6.
  // The avatar has to be in its final place before this is called.
  const double radius = avtor_->frame().width() / 2 + 2;
  const gfx::Point c = avtor_->center();
  circleLy_->setPath(gfx::Path::ellipse({c.x - radius, c.y - radius, 2 * radius, 2 * radius}));
  tableHeader_->layer()->addSublayer(circleLy_);
}

void LeftViewController::_refreshView() {
  // Notifications can ask for a refresh before the view is built. The next build or appearance
  // reads the current user anyway, so nothing is lost by returning.
  if (!isViewLoaded() || !tableHeader_) return;
  updateFooterPos();
  auto& services = YRKLeftMenuServices::shared();
  // Logged in, the avatar moves to the left, and the rest is laid out in a chain: the name from
  // the avatar, the stars from the name, the coin line from the star band, the arrow from the coin
  // line. Changing the order would place a view by a neighbour's old frame.
  if (services.isLogin()) {
    const YRKLeftMenuUser user = services.user();
    avtor_->setImage(user.avatar.isNull() ? ShellArtwork::image("default_avtor") : user.avatar);
    lbName_->setText(user.displayName);
    lbName_->sizeToFit();
    gfx::Rect a = avtor_->frame();
    a.origin.x = 25;
    avtor_->setFrame(a);
    gfx::Rect n = lbName_->frame();
    n.origin = {a.maxX() + 10, a.minY()};
    // sizeToFit gives the name its natural width; the cap makes a long name end 10 points before
    // the menu's right edge.
    n.size.width = std::min(n.width(), width_ - 10 - n.origin.x);
    lbName_->setFrame(n);
    // The star band is 18 high; the stars are 16 so that five with spacing 5 fill its 100 points.
    const double starBand = n.maxY() + 5;
    starLevelViewCell_->setFrame({n.minX(), starBand + (kStarBandH - kStarSide) / 2, 100, kStarSide});
    starLevelViewCell_->setStarLevel(user.level);
    starLevelViewCell_->setHidden(false);
    arrowImg_->setHidden(false);
    _drawAvtorCircle();
    _refreshBiLabel();
    lbHVb_->setHidden(false);
    gfx::Rect coin = lbHVb_->frame();
    coin.origin = {n.minX(), starBand + kStarBandH + 8};
    coin.size.width = width_ - 25 - coin.origin.x;
    lbHVb_->setFrame(coin);
    gfx::Rect arrow = arrowImg_->frame();
    arrow.origin.y = lbHVb_->center().y - arrow.height() / 2;
    arrowImg_->setFrame(arrow);
    vipView_->setHidden(!user.vip);
    // The badge is 22 points wide and centred 10 points inside the avatar's lower right corner, so
    // it reaches 1 point past it.
    vipView_->setCenter({a.maxX() - 10, a.maxY() - 10});
    // Needed after _drawAvtorCircle, which has just added its ring on top of the header's layers.
    tableHeader_->bringSubviewToFront(vipView_.get());
  } else {
    vipView_->setHidden(true);
    avtor_->setImage(ShellArtwork::image("default_avtor"));
    lbName_->setText(kLoginPrompt);
    gfx::Rect a = avtor_->frame();
    a.origin.x = width_ / 2 - a.width() / 2;
    avtor_->setFrame(a);
    // A login shrinks the label to its text and moves it beside the avatar, so the full menu width
    // has to be restored for the prompt to be centred.
    lbName_->setFrame({0, a.maxY() + 10, width_, 22});
    lbName_->setTextAlignment(gfx::TextAlignment::Center);
    _drawAvtorCircle();
    starLevelViewCell_->setHidden(true);
    lbHVb_->setHidden(true);
    arrowImg_->setHidden(true);
  }
}

gfx::AttributedString LeftViewController::coinLine(double coins) {
  char number[64];
  // Shows 1288.5 as "1288.50" in the large font, followed by the unit in the small one. A number
  // too long for the buffer is cut at 63 characters.
  std::snprintf(number, sizeof number, "%.2f", coins);
  gfx::TextAttributes big;
  big.font = gfx::Font::systemFont(17);
  big.foregroundColor = LeftViewController_detail::kCoinColor;
  gfx::TextAttributes small = big;
  small.font = gfx::Font::systemFont(12);
  gfx::AttributedString line(number, big);
  line.append(gfx::AttributedString(" 币", small));
  return line;
}

void LeftViewController::_refreshBiLabel() {
  lbHVb_->setAttributedText(coinLine(YRKLeftMenuServices::shared().user().hvCoin));
}

// ------------------------------------------------------------------------------ list

int64_t LeftViewController::numberOfRowsInSection(ui::TableView&, int64_t) { return int64_t(config_.size()); }

ui::TableViewCellPtr LeftViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& ip) {
  namespace d = LeftViewController_detail;
  // at() throws for a row outside config_, so the table must not be left with more rows than the
  // configuration has.
  const YRKLeftMenuEntry& entry = config_.at(size_t(ip.row));
  char identifier[48];
  // Each row has its own identifier, \"0-3\" for the fourth row, so a dequeued cell was made for
  // that same position. Its content may still be out of date, which the comparison of entries
  // below detects.
  std::snprintf(identifier, sizeof identifier, "%lld-%lld", static_cast<long long>(ip.section),
                static_cast<long long>(ip.row));
  auto cell = std::dynamic_pointer_cast<d::LeftMenuCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
  const gfx::Color line = d::themeColor(211, gfx::Color::white().withAlpha(0.1));
  if (!cell || cell->entry != entry) {
    cell = std::make_shared<d::LeftMenuCell>(ui::TableViewCellStyle::Default, identifier);
    cell->entry = entry;
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setClipsToBounds(true);
    cell->setFrame({0, 0, tableView.bounds().width(), kRowH});
    cell->setSelectedBackgroundView(std::make_shared<ui::View>(cell->bounds()));
    const auto& content = cell->contentView();
    content->setBackgroundColor(gfx::Color::clear());
    std::shared_ptr<ui::ImageView> icon;
    // The icon gets one sixth of the row and the title the rest. In a row 300 wide the icon's
    // column is 50, so the 25-point icon runs from 12.5 to 37.5 and the title starts at 50. The
    // icon is used again below, so this callback has to run before the call returns.
    UIView_FrameSperator::divideRectByHorizontal(cell->bounds(), "1:5", [&](int64_t column, int64_t, const gfx::Rect& r) {
      if (column == 0) {
        icon = std::make_shared<ui::ImageView>(gfx::Rect{r.midX() - 12.5, r.midY() - 12.5, 25, 25});
        icon->setContentMode(ui::ContentMode::ScaleAspectFit);
        icon->setImage(ShellArtwork::image(entry.imagepath));
        icon->setTag(kIconTag);
        content->addSubview(icon);
      } else {
        auto title = std::make_shared<ui::Label>(r);
        title->setFont(gfx::Font::systemFont(16));
        title->setTextColor(gfx::Color::white());
        title->setText(entry.menuname);
        title->setTag(kTitleTag);
        content->addSubview(title);
      }
    });
    auto separator = std::make_shared<ui::View>(gfx::Rect{0, kRowH - 0.5, cell->bounds().width(), 0.5});
    separator->setTag(d::kSeparatorTag);
    separator->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
    cell->addSubview(separator);
    // A countid of 0 means that the entry has no red point. With the icon's right edge at 37.5 the
    // point is centred at 32.5, overlapping the icon's corner.
    if (entry.countid != 0) {
      auto point = UIView_RedPointExt::redNoticePoint(*cell);
      point->setFrame({0, 0, 10, 10});
      point->setCenter({icon->frame().maxX() - 5, 15});
      auto& notices = YRKNoticeManager::sharedInstance();
      // The entry's point hangs under the menu button's item, so the parent is fetched first and
      // updated only after the child has been attached.
      auto root = notices.registRedPoint(nullptr, kMenuButtonRedPoint);
      notices.registRedPoint(point, entry.countid)->setParentItem(root);
      root->updateHideState();
    }
    // The built-in picture set above stays if there is no address or the download yields a null
    // image. This is part of building a cell, so reloading an unchanged row starts no new
    // download. The weak pointer lets a late answer find its cell already gone.
    if (const std::string url = YRKLeftMenuEntries::iconUrl(entry.imagepath, settings_); !url.empty()) {
      std::weak_ptr<ui::ImageView> weakIcon = icon;
      YRKLeftMenuServices::shared().loadImage(url, [weakIcon](const gfx::Image& image) {
        if (auto i = weakIcon.lock(); i && !image.isNull()) i->setImage(image);
      });
    }
  }
  // Done outside the building branch so that reused cells also take the current theme's colour.
  cell->selectedBackgroundView()->setBackgroundColor(line);
  if (auto separator = cell->viewWithTag(d::kSeparatorTag)) separator->setBackgroundColor(line);
  return cell;
}

void LeftViewController::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& ip) {
  tableView.deselectRowAtIndexPath(ip, true);
  closeMenu();
  if (ip.row < 0 || size_t(ip.row) >= config_.size()) return;
  // A copy, not a reference: the calls below reach other modules, and the entry must stay valid
  // even if config_ is replaced meanwhile.
  const YRKLeftMenuEntry entry = config_[size_t(ip.row)];
  auto& services = YRKLeftMenuServices::shared();
  // Opening an entry counts as having seen its news: the red point goes, and three of the ids also
  // have a counter or record of their own to update. The visit is logged for every non-zero id,
  // including those the switch does not name.
  if (entry.countid != 0) {
    YRKNoticeManager::sharedInstance().hideRedPointWithType(entry.countid);
    switch (entry.countid) {
      case kRpcCountId:
        services.rpcSaveRpcCount();
        break;
      case kGbrpCountId:
        services.gbrpReset();
        break;
      case kPushHistoryCountId:
        services.savePushNotifyMd();
        break;
      default:
        break;
    }
    services.addOperationItem(entry.countid);
  }
  if (!entry.callurl.empty()) services.redirectWithUrl(entry.callurl);
}

void LeftViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // Makes the waves travel with the list: scrolled up by 30, they stand 30 points higher, and
  // pulled down by 30, they stand 30 lower.
  const double base = kWaveBase - scrollView.contentOffset().y;
  for (const auto& wave : {wave1_, wave2_}) {
    if (!wave) continue;
    wave->setOfsY(base);
    wave->animateWave();
  }
}

// ------------------------------------------------------------------------------ actions

std::shared_ptr<SMSideMenuController> LeftViewController::sideMenu() const {
  // Null when the menu is not directly inside a side-menu container. isShowLeftView then answers
  // false and closeMenu does nothing.
  return std::dynamic_pointer_cast<SMSideMenuController>(parentViewController());
}

bool LeftViewController::isShowLeftView() const {
  auto container = sideMenu();
  return container && container->isShowLeftView();
}

void LeftViewController::closeMenu() {
  if (auto container = sideMenu()) container->showRootController(true);
}

void LeftViewController::pushNamedPage(const char* className) {
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(className);
  // A name that is not registered leaves only a warning in the log; the user stays where they are.
  if (!page) {
    CMLOG(CMLogLevelWarn, "left menu: no page %@", std::string(className));
    return;
  }
  YRKLeftMenuServices::shared().pushPage(page);
}

void LeftViewController::pushLoginPage() {
  auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
  // The callback is handed over for the login page itself, so it refers to the page weakly to
  // avoid keeping it alive. If the callbacks cannot be bound, the page is not pushed.
  std::weak_ptr<ui::ViewController> weakLogin = login;
  if (!YRKBindLoginCallbacks(login, [weakLogin](const ui::ViewControllerPtr&) {
        auto page = weakLogin.lock();
        if (!page) return;
        // Only the login page itself goes: the page may have taken itself off already.
        if (auto nav = page->navigationController(); nav && nav->topViewController() == page) nav->popViewController(true);
      }))
    return;
  YRKLeftMenuServices::shared().pushPage(login);
}

void LeftViewController::handleLoginBtn() {
  closeMenu();
  auto& services = YRKLeftMenuServices::shared();
  if (services.isLogin()) {
    services.addOperationItem(kPersonalCenterOperation);
    pushNamedPage("YRKPersonalCenterViewController");
  } else {
    services.addOperationItem(kLoginOperation);
    pushLoginPage();
  }
}

void LeftViewController::handleChangeAvtor() {
  auto& services = YRKLeftMenuServices::shared();
  // Without a login there is no avatar to change, so the tap acts like one on the rest of the
  // header.
  if (!services.isLogin()) {
    handleLoginBtn();
    return;
  }
  std::weak_ptr<LeftViewController> weak = sharedAs<LeftViewController>();
  auto sheet = ui::AlertController::make("", "", ui::AlertController::Style::ActionSheet);
  sheet->addAction(ui::AlertAction::make("拍照", ui::AlertAction::Style::Default, [weak](ui::AlertAction&) {
    auto self = weak.lock();
    if (!self) return;
    auto& s = YRKLeftMenuServices::shared();
    if (!s.isCameraAvailable()) {
      ui::ToastCenter::shared().show("该设备不支持拍照");
      return;
    }
    s.presentImagePicker(YRKLeftMenuServices::PickerSource::Camera, *self, [weak](const gfx::Image& image) {
      if (auto me = weak.lock()) me->didPickAvatarImage(image);
    });
  }));
  sheet->addAction(ui::AlertAction::make("从手机相册选取", ui::AlertAction::Style::Default, [weak](ui::AlertAction&) {
    auto self = weak.lock();
    if (!self) return;
    YRKLeftMenuServices::shared().presentImagePicker(YRKLeftMenuServices::PickerSource::PhotoLibrary, *self,
                                                     [weak](const gfx::Image& image) {
                                                       if (auto me = weak.lock()) me->didPickAvatarImage(image);
                                                     });
  }));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel));
  presentViewController(sheet, true);
  // Recorded once the sheet is presented, whatever the user then chooses, cancelling included.
  services.addOperationItem(kAvatarOperation);
}

void LeftViewController::didPickAvatarImage(const gfx::Image& image) {
  // A null image ends here, before any progress display or upload.
  if (image.isNull()) return;
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  std::shared_ptr<ui::ProgressHUD> hud;
  if (visible && visible->view()) {
    hud = ui::ProgressHUD::showHUDAddedTo(*visible->view(), true);
    hud->setLabelText("正在上传...");
  }
  std::weak_ptr<LeftViewController> weak = sharedAs<LeftViewController>();
  // Held weakly so that a slow upload does not keep a closed page alive. The progress display is
  // held strongly, because it must still be there to be hidden.
  std::weak_ptr<ui::ViewController> shownOn = visible;
  YRKLeftMenuServices::shared().uploadUserAvatar(
      UIImage_Util::scaledImageToSize(image, {100, 100}),
      [weak, shownOn, hud](const std::optional<std::string>& error) {
        // Comes before the checks that return early, so that neither an error nor a change of page
        // leaves the progress display standing.
        if (hud) hud->hide(true);
        if (error) {
          ui::ToastCenter::shared().show(*error);
          return;
        }
        // Only the page that showed the upload hears of its success; the menu takes the new
        // avatar at its next appearance otherwise.
        auto self = weak.lock();
        auto page = shownOn.lock();
        if (!self || !page || page != YRKProjectContext::sharedInstance().currentVisibleViewControler()) return;
        const gfx::Image avatar = YRKLeftMenuServices::shared().user().avatar;
        if (!avatar.isNull()) self->avtor_->setImage(avatar);
        ui::ToastCenter::shared().show("头像上传成功！");
      });
}

void LeftViewController::handleUserLogin() {
  // While the menu is closed nothing needs to be done: menuWillAppear refreshes the header when it
  // opens.
  if (isShowLeftView()) _refreshView();
}

void LeftViewController::hdGoToAudio() { closeMenu(); }

void LeftViewController::handleSetting() {
  closeMenu();
  YRKLeftMenuServices::shared().addOperationItem(kSettingOperation);
  pushNamedPage("YRKStockSettingViewController");
}

void LeftViewController::handleChangeSkin() {
  YRKLeftMenuServices::shared().addOperationItem(kSkinOperation);
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Switches between themes 0 and 1; any other index goes back to 0. The menu stays open, so the
  // user sees the change at once.
  themes.changeThemeWithIndex(themes.themeIndex() == 0 ? 1 : 0);
}

void LeftViewController::handleService() {
  YRKLeftMenuServices::shared().addOperationItem(kServiceOperation);
  closeMenu();
  const std::string url = YRKLeftMenuEntries::customerServiceUrl(settings_);
  // With no address configured the tap is still logged and the menu closed, but nothing opens.
  if (!url.empty()) YRKLeftMenuServices::shared().redirectWithUrl(url);
}

void LeftViewController::showIndtroView() {
  const double screenH = ui::Screen::main().bounds().height();
  // The picture's lower edge touches the footer, and the highlight frames the footer's middle
  // third, the skin button. In a menu 300 wide the picture starts at x = 75 and the highlight
  // spans 100 to 200. Both use width_ and footerH_, so loadUIData must have run.
  const gfx::Rect picture{width_ / 4, screenH - footerH_ - 269, 251.5, 269};
  const gfx::Path highlight = gfx::Path::roundedRect({width_ / 3, screenH - footerH_, width_ / 3, footerH_}, 5);
  YRKIntroduceWindow::startInroduceWithPics({ShellArtwork::image("left_mb.png")}, {picture}, {highlight}, kIntroduceKey,
                                            nullptr, false, false);
}

void registerLeftMenuClasses(fnd::ClassRegistry& registry) {
  registerShellStandInPages(registry);
  // The settings, about and grouped menu pages replace their stand-ins.
  registerSettingsClasses(registry);
  registerMenuConfigClasses(registry);
  // Keeps a repeated call from adding the controller a second time.
  if (registry.contains(LeftViewController::staticClassName())) return;
  fnd::ClassInfo info;
  info.name = std::string(LeftViewController::staticClassName());
  info.superclass = std::string(CMViewController::staticClassName());
  // The registry creates the menu through CMViewController::create, the same way the rest of the
  // code makes its controllers, and hands it out as a plain Object.
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<LeftViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
