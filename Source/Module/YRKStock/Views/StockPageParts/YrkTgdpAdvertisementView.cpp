/*
 * Builds a request address from a stock code, fetches the JSON document there and, when it passes
 * the checks, turns it into label text and a page to open. Bars are made through create(), because
 * build() needs an object that a shared_ptr already owns. updataViewByCode() stores the code and
 * type and starts the fetch, updateWithData() puts the notice's page in urlString_ in place of the
 * request address, and touchAction() works from these three members. The opener is one for all
 * bars and sits behind a mutex, while the members have no lock and depend on main queue use.
 */
#include "YrkTgdpAdvertisementView.h"

#include <mutex>

#include "CMLogMessage.h"
#include "CommonFormatFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/Font.h"
#include "JSONFormatFunc.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace YrkTgdpAdvertisementView_detail {

// Function-local statics are built on first use, so setOpener() works even when another file's
// static initialiser calls it.
std::mutex& openerGuard() {
  static std::mutex guard;
  return guard;
}
YrkTgdpAdvertisementView::Opener& installedOpener() {
  static YrkTgdpAdvertisementView::Opener opener;
  return opener;
}

// The fallback covers both a missing theme and a theme that lacks the id, so the bar can be
// coloured before a theme is loaded.
gfx::Color themeColor(uint64_t id, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

bool isWebAddress(const std::string& url) {
  auto lower = [](std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string head = lower(url.substr(0, 8));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// The arrow at the bar's right end: a chevron in the label's colour, drawn because the
// application ships no arrow picture.
class Arrow : public ui::View {
 public:
  explicit Arrow(const gfx::Rect& frame) : ui::View(frame) { setBackgroundColor(gfx::Color::clear()); }
  void setColor(gfx::Color color) {
    color_ = color;
    setNeedsDisplay();
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override {
    gfx::Path path;
    path.moveTo({1, 1});
    // In a full redraw of the 7 by 12 frame the stroke runs from (1, 1) to the tip at (5.5, 6) and
    // back to (1, 11). The margins leave room for the 1.5 line width.
    path.lineTo({rect.width() - 1.5, rect.height() / 2});
    path.lineTo({1, rect.height() - 1});
    ctx.setStrokeColor(color_);
    ctx.setLineWidth(1.5);
    ctx.strokePath(path);
  }

 private:
  gfx::Color color_ = gfx::Color::white();
};

}  // namespace YrkTgdpAdvertisementView_detail

namespace TAD = YrkTgdpAdvertisementView_detail;

void YrkTgdpAdvertisementView::setOpener(Opener opener) {
  std::lock_guard lock(TAD::openerGuard());
  TAD::installedOpener() = std::move(opener);
}

std::string YrkTgdpAdvertisementView::getTgdpUrlByCode(const std::string& code, int32_t, const std::string& keyTime) {
  // Codes must have at least 6 characters, or size() - 6 below would wrap around and substr would
  // throw. The unnamed type parameter has no part in the address.
  if (code.size() <= 5) return "";
  const std::string prefix = code.substr(0, 2);
  const std::string kind = prefix == "BI" ? "bk" : "fs";
  const std::string time = keyTime.empty() ? CommonFormatFunc::getTimeStrInMinutes(5) : keyTime;
  const std::string base = YRKConfiguredServer(kServerKey) + kBasePath;
  // The pieces are cut by position and may overlap the prefix: SH600000 gives SH/00/600000, while
  // the seven characters of HK00700 give HK/00/K00700.
  return base + prefix + "/" + code.substr(code.size() - 2) + "/" + code.substr(code.size() - 6) + "/" + kind +
         "_remind_80.json?keytime=" + time;
}

// The caller's height is replaced by kHeight, so a frame 44 high still makes a bar of 30. The
// dictionary is not read.
YrkTgdpAdvertisementView::YrkTgdpAdvertisementView(const gfx::Rect& frame, const fnd::Value&)
    : ui::View({frame.x(), frame.y(), frame.width(), kHeight}) {}

std::shared_ptr<YrkTgdpAdvertisementView> YrkTgdpAdvertisementView::create(const gfx::Rect& frame,
                                                                           const fnd::Value& dataDict) {
  // build() cannot run in the constructor: it takes weak and shared pointers to the bar, which
  // exist only once make_shared has returned.
  auto bar = std::make_shared<YrkTgdpAdvertisementView>(frame, dataDict);
  bar->build();
  return bar;
}

void YrkTgdpAdvertisementView::build() {
  const gfx::Rect b = bounds();
  bgButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  bgButton_->setFrame(b);
  bgButton_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  // The button and the notification centre keep these blocks. A strong pointer in the button's
  // block would form a cycle, bar to button to block to bar, and the bar would not be freed.
  std::weak_ptr<YrkTgdpAdvertisementView> weak = sharedAs<YrkTgdpAdvertisementView>();
  bgButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->touchAction();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(bgButton_);
  // The label leaves 20 points free at the right for the arrow. In a bar 375 wide it ends at 355
  // and the arrow starts at 358, 9 points from the top.
  noticeLabel_ = std::make_shared<ui::Label>(gfx::Rect{10, 0, b.width() - 30, b.height()});
  noticeLabel_->setFont(gfx::Font::systemFont(15));
  noticeLabel_->setBackgroundColor(gfx::Color::clear());
  noticeLabel_->setTextAlignment(gfx::TextAlignment::Left);
  bgButton_->addSubview(noticeLabel_);
  const gfx::Size arrow{7, 12};
  arrowImageView_ = std::make_shared<TAD::Arrow>(
      gfx::Rect{b.width() - arrow.width - 10, (b.height() - arrow.height) / 2, arrow.width, arrow.height});
  bgButton_->addSubview(arrowImageView_);
  resetViewColor();
  // The stock page keeps the bar across theme switches (it updates only for a new code), so the
  // bar follows the theme itself.
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kThemeChangeNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->resetViewColor();
                                                       });
}

void YrkTgdpAdvertisementView::resetViewColor() {
  // Before build() none of the subviews exist, so this one check covers the label and the arrow
  // too.
  if (!bgButton_) return;
  bgButton_->setBackgroundColor(TAD::themeColor(333, gfx::Color::fromRGB(40, 44, 52)));
  const gfx::Color text = TAD::themeColor(603, gfx::Color::orange());
  noticeLabel_->setTextColor(text);
  // The member is declared as a plain view, so the cast is needed to reach setColor(), which also
  // asks for the redraw.
  if (auto arrow = std::dynamic_pointer_cast<TAD::Arrow>(arrowImageView_)) arrow->setColor(text);
}

void YrkTgdpAdvertisementView::updataViewByCode(const std::string& code, int32_t type, Finish finish) {
  resetViewColor();
  code_ = code;
  type_ = type;
  // Until a notice is accepted, urlString_ holds the request address.
  urlString_ = getTgdpUrlByCode(code, type);
  CMLOG(CMLogLevelDebug, "请求投顾信息:%s", urlString_.c_str());
  if (urlString_.empty()) {
    // Here finish runs before this method returns; on the fetch path it runs later, on the main
    // queue. Callers must cope with both.
    if (finish) finish(false);
    return;
  }
  std::weak_ptr<YrkTgdpAdvertisementView> weak = sharedAs<YrkTgdpAdvertisementView>();
  // The worker gets its own copy, since a later update may change urlString_ on the main queue
  // during the fetch.
  const std::string url = urlString_;
  fnd::DispatchQueue::globalQueue().async([weak, url, finish = std::move(finish)] {
    fnd::Value doc = JSONFormatFunc::jsonObjectFromUrl(url);
    fnd::DispatchQueue::mainQueue().async([weak, doc = std::move(doc), finish] {
      auto self = weak.lock();
      // The document is checked against the code held now, not the one requested. If the bar moved
      // from SH600100 to SH600000 during the fetch, the SH600100 document is refused. finish is
      // called even when the bar is gone, with false.
      const bool found = self && self->updateWithData(doc, self->code_);
      if (finish) finish(found);
    });
  });
}

bool YrkTgdpAdvertisementView::updateWithData(const fnd::Value& doc, const std::string& code) {
  const fnd::Value data = doc.isDictionary() ? doc["data"] : fnd::Value();
  // A value of another type counts as empty, so a time sent as the number 1050 is refused like a
  // missing one.
  auto text = [&](const char* key) {
    const fnd::Value v = data[key];
    return v.isString() ? v.str() : std::string();
  };
  const std::string time = text("time"), title = text("title"), url = text("urlPath");
  // All checks come before any change to the label or address, so a refused document clears
  // needShow_ but leaves the last notice's text and page in place.
  if (!data.isDictionary() || time.empty() || title.empty() || url.empty() || text("code") != code) {
    needShow_ = false;
    return false;
  }
  noticeLabel_->setText(time + "   " + title);
  urlString_ = url;
  needShow_ = true;
  return true;
}

void YrkTgdpAdvertisementView::touchAction() {
  if (TAD::isWebAddress(urlString_)) {
    Opener opener;
    {
      std::lock_guard lock(TAD::openerGuard());
      // The opener is copied under the lock and called after its release, so an opener that itself
      // calls setOpener() does not deadlock.
      opener = TAD::installedOpener();
    }
    if (opener)
      opener(urlString_);
    else
      YRKProjectContext::sharedInstance().openUrlWithWebViewController(urlString_);
  }
  // Counting does not depend on whether a page was opened. Type 1 counts as 1392 and type 0 as
  // 1393; other types are not counted. The code is the one from the last updataViewByCode().
  if (type_ == 1) YRKCommonRequestModule::sharedInstance().addOperationItemCode(1392, code_);
  if (type_ == 0) YRKCommonRequestModule::sharedInstance().addOperationItemCode(1393, code_);
}

}  // namespace yrk
