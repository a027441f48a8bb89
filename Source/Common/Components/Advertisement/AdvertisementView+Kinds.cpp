// The five kinds of advertisement pages: picture, picture with caption, text, personal card and
// stock. Each builds one page per advertisement inside the view's carousel (page i at
// x = i × width, the view's size), gives it its page number and a tap handler (level 3 for all
// kinds but text), asks the host first (a host that answers true has filled the page itself),
// and sets the tap rule of the kind.
//
// Picture of page i: the downloaded entry i when it holds at least 1024 bytes and the slot's
// download is not running again (logger state 1); otherwise the advertisement's picture is
// loaded from its URL (third of three on the large-picture models, else the first), only from an
// allowed host (AdvertisementDownloader).

#include <algorithm>
#include <cmath>
#include <optional>

#include "ADDataItem2988.h"
#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "AdvertisementLogger.h"
#include "AdvertisementView.h"
#include "AsyncImageView.h"
#include "Foundation/Text.h"
#include "Graphics/Image.h"
#include "ThemeAddition.h"
#include "UIColor+Util.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/ImageView.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

namespace AdvertisementView_Kinds_detail {

// The view's own colour when it has one, else its theme colour (followed across theme
// switches), else the kind's default.
void colourText(const std::shared_ptr<ui::Label>& label, const std::optional<gfx::Color>& own, uint64_t themeColorId,
                gfx::Color fallback) {
  if (own) label->setTextColor(*own);
  else if (themeColorId != 0) ThemeAddition::setThemeTextColor(label, themeColorId);
  else label->setTextColor(fallback);
}

// Zero lines means no limit, so long text wraps within the page, and the flexible mask lets the
// label grow with it. The caption strip undoes both settings for its own label.
std::shared_ptr<ui::Label> pageLabel(const gfx::Rect& frame, const gfx::Font& font, gfx::Color color,
                                     gfx::TextAlignment alignment, const std::string& text) {
  auto label = ui::makeLabel(frame, font, color, text, alignment);
  label->setNumberOfLines(0);
  label->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  label->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  return label;
}

// A captioned page's content: the picture over the height the caption strip leaves, the strip
// at the foot across the width, its caption padded by 10 on either side. It fills the page and
// keeps this order whatever size the view takes later (hosts often give the frame only once it
// has shown).
class CaptionedGroup : public ui::View {
 public:
  explicit CaptionedGroup(const gfx::Rect& frame) : ui::View(frame) {
    setBackgroundColor(gfx::Color::clear());
    setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  }
  // Works from the current bounds each time, so a view that gets its size late is still laid out
  // correctly. Without a strip the picture takes the full height; the lower limit of 0 keeps sizes
  // from going negative while the view is smaller than the strip or the padding.
  void layoutSubviews() override {
    ui::View::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const double stripHeight = strip ? AdvertisementView::kCaptionHeight : 0;
    if (picture) picture->setFrame({0, 0, w, std::max(0.0, h - stripHeight)});
    if (strip) strip->setFrame({0, h - stripHeight, w, stripHeight});
    // The caption is a subview of the strip, so its frame is relative to the strip and starts at y
    // = 0.
    if (caption) caption->setFrame({10, 0, std::max(0.0, w - 20), stripHeight});
  }

  std::shared_ptr<ui::View> picture;
  std::shared_ptr<ui::View> strip;
  std::shared_ptr<ui::Label> caption;
};

// The query is cut first, so a slash inside it cannot be taken for a path separator:
// "/ad/105.png?v=a/b" gives "105.png". Without a '?' the whole text is kept, and a path that ends
// in '/' gives an empty name.
std::string lastPathComponent(const std::string& url) {
  std::string path = url.substr(0, std::min(url.find('?'), url.size()));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace AdvertisementView_Kinds_detail

namespace AVK = AdvertisementView_Kinds_detail;

// Works in two passes: every page is created, placed and handed to the carousel before the first
// one is filled, so the host is asked about pages that already sit in the scroll view. `fill` runs
// only before this method returns, which is why callers may capture `this` in it.
void AdvertisementView::buildPages(size_t count, bool levelledTap, const PageFill& fill) {
  const double w = bounds().width(), h = bounds().height();
  std::vector<std::shared_ptr<ui::View>> pages;
  // The tap handlers live as long as the pages, which the view itself holds through its scroll
  // view; a strong pointer here would form a cycle.
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  for (size_t i = 0; i < count; ++i) {
    // With a width of 375, page 2 starts at 750, and three pages make a content width of 1125.
    auto page = std::make_shared<ui::View>(gfx::Rect{double(i) * w, 0, w, h});
    page->setBackgroundColor(gfx::Color::clear());
    auto tap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
        [weak, i](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->tapAdvertisementAtIndex(int64_t(i));
        });
    if (levelledTap) UIGestureRecognizer_TargetAction::setRecognizerLevel(*tap, kPageRecognizerLevel);
    ui::addGestureRecognizer(*page, tap);
    scrollview_->addSubview(page);
    pages.push_back(page);
  }
  scrollview_->setContentSize({double(count) * w, h});
  scrollview_->addCarouseArray(pages);
  for (size_t i = 0; i < pages.size(); ++i) {
    const bool filled = passthough_ && passthough_->AdvertisementViewViewForItemViewAtIndex(*this, *pages[i], int32_t(i));
    // Only a page the host has not filled gets the content of the kind, so the two never overlap.
    if (!filled) fill(*pages[i], i);
  }
}

// Chooses between the stored picture and a load from the URL. Though const, it changes shared
// state: the URL path marks the slot's download as done.
std::shared_ptr<ui::View> AdvertisementView::picturePage(const gfx::Rect& frame, size_t index) const {
  const fnd::Value pictures = config_->advertimentPicArray();
  const fnd::Value list = config_->dataList();
  const fnd::Value entry = pictures.at(index);
  // An entry below the minimum counts as not stored: 1023 bytes lead to the URL, 1024 are used as
  // they are.
  const bool stored = entry.isData() && entry.bytes().size() >= AdvertisementFactory::kMinPictureBytes;
  // Read anew for each page. Once an earlier page has taken the URL path and set kDone below, a
  // later page with a stored entry can draw that entry.
  const bool running = AdvertisementLogger::logger(int64_t(config_->pcode()), config_->factory().archiveFolder())
                           ->downLoadState() == AdvertisementLogger::kStarted;
  // A page past the end of the advertisement list has no URL to load from, so it takes this branch
  // with whatever entry exists. If that is not data, the image view stays without a picture.
  if ((stored && !running) || index >= list.count()) {
    auto image = std::make_shared<ui::ImageView>(frame);
    if (entry.isData()) image->setImage(gfx::Image::decode(entry.bytes()));
    image->setContentMode(ui::ContentMode::ScaleToFill);
    image->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    return image;
  }
  auto async = std::make_shared<AsyncImageView>(frame);
  async->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  auto adv = list.at(index).objectAs<ADDataSubItem2988>();
  const std::string url = adv ? config_->factory().pictureUrlFor(adv->img()) : std::string();
  // An entry of another type gives an empty URL. With an empty URL or a host that is not allowed
  // no load is started, but the image view is still returned, so the page keeps its place.
  if (!url.empty() && AdvertisementDownloader::isAllowed(url, AdvertisementDownloader::configuredHosts()))
    async->loadImageFromURL(url, AVK::lastPathComponent(url), url);
  // The page now fetches its own picture: the slot no longer counts as downloading.
  AdvertisementLogger::logger(int64_t(config_->pcode()), config_->factory().archiveFolder())
      ->upDateDownLoadState(AdvertisementLogger::kDone);
  return async;
}

void AdvertisementView::renderAdvertisementImageView() {
  tapRule_ = TapRule::Common;
  // The pictures set the number of pages here, not the advertisements.
  const size_t count = config_->advertimentPicArray().count();
  buildPages(count, true, [this](ui::View& page, size_t i) { page.addSubview(picturePage(page.bounds(), i)); });
}

// Captions come from a filtered list that leaves out advertisements without a picture. For A with
// a picture, B without and C with one the list is A, C, so page 1 takes its caption from C.
void AdvertisementView::renderAdvertisementImageTextView() {
  tapRule_ = TapRule::Common;
  captionedAdvertisements_ = fnd::Value::array();
  for (const fnd::Value& entry : config_->dataList().items())
    if (auto adv = entry.objectAs<ADDataSubItem2988>(); adv && adv->img().count() > 0) captionedAdvertisements_.append(entry);
  // Labels of an earlier drawing are dropped, so that the list holds only those of the pages built
  // now.
  labels_.clear();
  const size_t count = config_->advertimentPicArray().count();
  buildPages(count, true, [this](ui::View& page, size_t i) {
    auto adv = captionedAdvertisements_.at(i).objectAs<ADDataSubItem2988>();
    // The link decides, not the text: an advertisement with text but no link gets no strip.
    const bool caption = adv && !adv->callurl().empty();
    const gfx::Rect b = page.bounds();
    auto group = std::make_shared<AVK::CaptionedGroup>(b);
    group->picture = picturePage({0, 0, b.width(), std::max(0.0, b.height() - kCaptionHeight)}, i);
    group->addSubview(group->picture);
    page.addSubview(group);
    if (!caption) {
      // The picture was created at the reduced height. With no strip set, the layout pass gives it
      // the whole page.
      group->setNeedsLayout();
      return;
    }
    // Left empty when the advertisement names no colour, so that colourText() moves on to the
    // theme colour or the default.
    textColor_ = adv->colour().empty() ? std::nullopt : std::optional<gfx::Color>(UIColor_Util::getColor(adv->colour()));
    const bool http = adv->callurl().find("http") != std::string::npos;
    group->strip = std::make_shared<ui::View>(gfx::Rect{0, b.height() - kCaptionHeight, b.width(), kCaptionHeight});
    if (http || !adv->text().empty()) ThemeAddition::setThemeBackgroundColor(group->strip, kCaptionStripColorID);
    else group->strip->setBackgroundColor(gfx::Color::clear());
    std::string text;
    // A web link without text reads "查看详情" on the themed strip. Any other link without text keeps
    // an empty caption on a clear strip, and text, when present, is shown for both.
    if (http || !adv->text().empty()) text = adv->text().empty() ? "查看详情" : adv->text();
    group->caption = AVK::pageLabel({10, 0, std::max(0.0, b.width() - 20), kCaptionHeight},
                                    textFont_.value_or(gfx::Font::systemFont(kDefaultTextSize)), kCaptionColor,
                                    gfx::TextAlignment::Left, text);
    // CaptionedGroup sets this frame itself in layoutSubviews(), so the automatic resizing that
    // pageLabel() turned on is switched off.
    group->caption->setAutoresizingMask(ui::AutoresizingMask::None);
    AVK::colourText(group->caption, textColor_, themeColorId_, kCaptionColor);
    // The strip is one line high, so the unlimited line count from pageLabel() is cut back to one.
    group->caption->setNumberOfLines(1);
    group->strip->addSubview(group->caption);
    labels_.push_back(group->caption);
    group->addSubview(group->strip);
    group->setNeedsLayout();
  });
  const gfx::Rect b = bounds();
  if (pageControl_) {
    // Moves the dots into the lower right corner, over the strip: in a view of 375 × 150, dots 60
    // wide go to x = 305, y = 131.
    const gfx::Rect f = pageControl_->frame();
    pageControl_->setFrame({b.width() - f.width() - 10, b.height() - 19, f.width(), f.height()});
  }
  // When no advertisement has a text, the page count is set to 0.
  if (!config_->isHasSummary()) setNumberOfPages(0);
}

// Builds its pages without buildPages(), because the colour of each page has to be settled before
// the host is asked about it. Its tap recognizers carry no level.
void AdvertisementView::renderAdvertisementTextView() {
  tapRule_ = TapRule::Text;
  labels_.clear();
  const fnd::Value list = config_->dataList();
  const int64_t code = int64_t(config_->pcode());
  const double w = bounds().width(), h = bounds().height();
  std::vector<std::shared_ptr<ui::View>> pages;
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  for (size_t i = 0; i < list.count(); ++i) {
    auto page = std::make_shared<ui::View>(gfx::Rect{double(i) * w, 0, w, h});
    page->setBackgroundColor(gfx::Color::clear());
    auto tap = std::make_shared<ui::TapGestureRecognizer>([weak, i](ui::GestureRecognizer&) {
      if (auto self = weak.lock()) self->tapAdvertisementAtIndex(int64_t(i));
    });
    ui::addGestureRecognizer(*page, tap);
    scrollview_->addSubview(page);
    pages.push_back(page);
  }
  scrollview_->setContentSize({double(list.count()) * w, h});
  scrollview_->addCarouseArray(pages);
  for (size_t i = 0; i < pages.size(); ++i) {
    auto adv = list.at(i).objectAs<ADDataSubItem2988>();
    // The advertisement's colour; without one the view's colour goes (slot 141 keeps it).
    if (adv && !adv->colour().empty()) textColor_ = UIColor_Util::getColor(adv->colour());
    else if (code != kKeepColourSlot) textColor_.reset();
    // A page filled by the host adds nothing to labels_, so positions in that list need not match
    // page numbers.
    if (passthough_ && passthough_->AdvertisementViewViewForItemViewAtIndex(*this, *pages[i], int32_t(i))) continue;
    auto label = AVK::pageLabel(pages[i]->bounds(), textFont_.value_or(gfx::Font::systemFont(kDefaultTextSize)),
                                kTextColor, textAlignment_, adv ? adv->text() : std::string());
    AVK::colourText(label, textColor_, themeColorId_, kTextColor);
    pages[i]->addSubview(label);
    labels_.push_back(label);
  }
  // Makes resetAdvertismentViewConfig() hide the dots however many advertisements there are. The
  // flag stays on in the configuration after this drawing.
  config_->setIsHiedPageCon(true);
}

// Creates, places and fills each page in a single pass, so the host is asked about a page before
// the later ones exist and before the content size is set.
void AdvertisementView::renderAdvertisementPersonalView() {
  tapRule_ = TapRule::Text;
  const fnd::Value list = config_->dataList();
  const double w = bounds().width(), h = bounds().height();
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  for (size_t i = 0; i < list.count(); ++i) {
    auto page = std::make_shared<ui::View>(gfx::Rect{double(i) * w, 0, w, h});
    page->setBackgroundColor(gfx::Color::clear());
    // The pages of this kind are not handed to addCarouseArray(), so the page number is attached
    // here.
    page->setAssociatedValue(CarouselScrollView::kPageNoKey, fnd::Value(int64_t(i)));
    auto tap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
        [weak, i](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->tapAdvertisementAtIndex(int64_t(i));
        });
    UIGestureRecognizer_TargetAction::setRecognizerLevel(*tap, kPageRecognizerLevel);
    ui::addGestureRecognizer(*page, tap);
    scrollview_->addSubview(page);
    const fnd::Value entry = list.at(i);
    std::string text;
    // An entry with username A, level 3 and 1288 points gives the lines "用户名:A", "用户星级:3" and
    // "用户积分:1288". An entry that is not a dictionary leaves the card's text empty.
    if (entry.isDictionary())
      text = fnd::format("用户名:%@\n用户星级:%@\n用户积分:%@", entry["username"], entry["userLevel"], entry["userpoints"]);
    if (passthough_ && passthough_->AdvertisementViewViewForItemViewAtIndex(*this, *page, int32_t(i))) continue;
    page->addSubview(
        AVK::pageLabel(page->bounds(), gfx::Font::systemFont(20), gfx::Color::white(), gfx::TextAlignment::Center, text));
  }
  config_->setIsHiedPageCon(true);
  // The width covers all pages, including those the host filled and the loop skipped with
  // continue.
  scrollview_->setContentSize({double(list.count()) * w, h});
}

void AdvertisementView::renderAdvertisementStockView() {
  tapRule_ = TapRule::Stock;
  const fnd::Value list = config_->dataList();
  buildPages(list.count(), true, [list](ui::View& page, size_t i) {
    auto stock = list.at(i).objectAs<ADDataStockItem2988>();
    // An entry that is not a stock item still gets its page, with an empty label, so page numbers
    // and tap indexes stay in step with the list.
    page.addSubview(AVK::pageLabel(page.bounds(), gfx::Font::systemFont(20), gfx::Color::white(),
                                   gfx::TextAlignment::Center, stock ? stock->stock() : std::string()));
  });
  config_->setIsHiedPageCon(true);
}

}  // namespace yrk
