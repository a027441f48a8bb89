/*
 * Builds a chat line as a view whose height is fixed once, at construction. The factory stores the
 * ids and then calls build, which composes the text, colours its name and message ranges, rounds
 * the label to whole lines and adds the buttons and badge. Measuring and colouring share the same
 * attributes, so a computed height fits the text that is drawn. Taps travel from the buttons
 * through weak references to the delegate.
 */
#include "MessageView.h"

#include <cmath>

#include "Foundation/Clock.h"
#include "Foundation/Text.h"
#include "Graphics/AttributedString.h"
#include "Graphics/TextLayout.h"
#include "LiveArtwork.h"

namespace yrk {

namespace message_view_detail {

gfx::ParagraphStyle paragraph() {
  gfx::ParagraphStyle style;
  style.lineBreakMode = gfx::LineBreakMode::WordWrap;
  style.lineSpacing = MessageView::kLineSpacing;
  return style;
}

gfx::TextAttributes attributes(gfx::Color color) {
  gfx::TextAttributes a;
  a.font = gfx::Font::systemFont(MessageView::kFontSize);
  a.foregroundColor = color;
  a.paragraphStyle = paragraph();
  return a;
}

// Every line counts with the spacing under it, the last one too, so that n lines measure n
// times one line and a label of whole lines never cuts its last line.
double measuredHeight(const gfx::AttributedString& text, double width) {
  // The height of 0 leaves the box open downwards, and the width loses both insets, as the label's
  // does. The two must change together, or the text would wrap differently from how it was
  // measured.
  return gfx::measureText(text, {width - 2 * MessageView::kInset, 0}).height + MessageView::kLineSpacing;
}

}  // namespace message_view_detail

namespace mvd = message_view_detail;

// The view has to be owned by a shared pointer before build runs, since build takes a weak
// reference to it. The envelope address is stored first because build reads it.
std::shared_ptr<MessageView> MessageView::initWithMessage(const std::string& message, const std::string& userid,
                                                          const std::string& user, const std::string& level,
                                                          bool isshowlevel, gfx::Color usercolor, gfx::Color textcolor,
                                                          double width, const std::string& briberyUrl) {
  auto view = std::make_shared<MessageView>();
  view->userId_ = userid;
  view->briberyUrl_ = briberyUrl;
  view->build(message, user, level, isshowlevel, usercolor, textcolor, width);
  // A line does not change once built while the list scrolls it and lines keep coming: drawn
  // once, its shadowed text is not blurred again at every frame.
  view->layer()->setShouldRasterize(true);
  return view;
}

double MessageView::oneLineHeight(double width) {
  // Every line of a list has the list's width: the measure is made once per width, not once a line.
  thread_local double lastWidth = -1, lastHeight = 0;
  // The starting width of -1 makes the first call measure. The cache holds one width per thread,
  // so alternating widths stay correct but measure again on each change.
  if (width != lastWidth) {
    lastHeight = mvd::measuredHeight(gfx::AttributedString("测试", mvd::attributes(gfx::Color::white())), width);
    lastWidth = width;
  }
  return lastHeight;
}

double MessageView::roundedHeight(double measured, double line) {
  if (line <= 0) return 0;
  // Halves round up: a measure of 45 with lines of 20.5 is 2.2 lines and becomes 41. The check
  // above keeps a zero line height out of the division.
  return line * std::floor(measured / line + 0.5);
}

void MessageView::build(const std::string& message, const std::string& user, const std::string& level,
                        bool isshowlevel, gfx::Color usercolor, gfx::Color textcolor, double width) {
  date_ = fnd::Clock::wall();
  setBackgroundColor(gfx::Color::clear());
  std::string text = user.empty() ? message : user + "：" + message;
  std::string namePart = user;
  if (isshowlevel) {
    text = kBadgeRoom + text;
    // The spaces also go in front of the name, so that the search below finds the name part at
    // position 0 and the tap area reaches across the badge.
    namePart = kBadgeRoom + namePart;
  }

  gfx::AttributedString paragraph(text, mvd::attributes(textcolor));
  // Ranges in the paragraph count UTF-16 units, so the searches run on UTF-16 and not on the UTF-8
  // bytes.
  const std::u16string whole = paragraph.utf16();
  const std::u16string name16 = fnd::text::toUtf16(namePart), message16 = fnd::text::toUtf16(message);
  if (const size_t at = whole.find(name16); at != std::u16string::npos && !name16.empty()) {
    // With the badge and "小王" this is 9 + 2 + 1 = 12 units. The minimum matters when nothing
    // follows: a badge without name or message has 9 units, not 10.
    const size_t length = std::min(whole.size() - at, name16.size() + 1);  // the name and its colon
    paragraph.addAttributes(mvd::attributes(usercolor), {at, length});
  }
  // This must come after the name's colour: with a badge but no name, that range covers one unit
  // of the message, which is repainted here. Searching from the end matters when name and message
  // are equal: in "小王：小王" the message is found at 3, not at 0.
  if (const size_t at = whole.rfind(message16); at != std::u16string::npos && !message16.empty())
    paragraph.addAttributes(mvd::attributes(textcolor), {at, message16.size()});

  const double line = oneLineHeight(width);
  const double labelHeight = roundedHeight(mvd::measuredHeight(paragraph, width), line);
  const gfx::Size nameSize = gfx::measureText(namePart, gfx::Font::systemFont(kFontSize), {width - 2 * kInset, 0});

  messageLabel_ = std::make_shared<ui::Label>(gfx::Rect{kInset, 0, width - 2 * kInset, labelHeight});
  messageLabel_->setBackgroundColor(gfx::Color::clear());
  messageLabel_->setNumberOfLines(0);
  messageLabel_->setTextAlignment(gfx::TextAlignment::Left);
  messageLabel_->setAttributedText(paragraph);
  messageLabel_->layer()->setShadowColor(gfx::Color::black());
  messageLabel_->layer()->setShadowOffset({1, 1});
  messageLabel_->layer()->setShadowOpacity(0.2);
  messageLabel_->layer()->setShadowRadius(3);
  addSubview(messageLabel_);

  // The view owns the buttons and they own these handlers, so a strong reference here would form a
  // cycle and the line would never be freed.
  std::weak_ptr<MessageView> weak = sharedAs<MessageView>();
  userClick_ = std::make_shared<ui::Button>(gfx::Rect{kInset, 0, nameSize.width, nameSize.height});
  userClick_->setBackgroundColor(gfx::Color::clear());
  userClick_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->buttonClick();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(userClick_);

  if (isshowlevel) {
    levelView_ = std::make_shared<DodEdarLevelView>(gfx::Rect{kInset, 3.5, 29, 15});
    levelView_->setLevelNum(level);
    addSubview(levelView_);
  }

  double height = labelHeight;
  if (!briberyUrl_.empty()) {
    // With a line of 20.5 the button is 30.75 high and about 118.6 wide. It starts 2 below the
    // label, and the 5 added to the height leaves 3 beneath it.
    const double b = double(float(line * 1.5));
    briberyClick_ = std::make_shared<ui::Button>(gfx::Rect{kInset, labelHeight + 2, b * 270 / 70, b});
    briberyClick_->setBackgroundColor(gfx::Color::clear());
    briberyClick_->setImage(LiveArtwork::image("hongbao.png"));
    briberyClick_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->briberyClickAction();
    }, ui::ControlEvents::TouchUpInside);
    addSubview(briberyClick_);
    height = b + labelHeight + 5;
  }
  // The frame comes last, when the height is known; the origin stays at zero for the holder of the
  // line to move.
  setFrame({0, 0, width, height});
}

void MessageView::buttonClick() {
  // A delegate that was never set or is already gone makes the tap do nothing.
  if (auto d = delegate_.lock()) d->messageViewButtonClick(*this);
}

void MessageView::briberyClickAction() {
  if (auto d = delegate_.lock()) d->briberyButtonClick(*this);
}

}  // namespace yrk
