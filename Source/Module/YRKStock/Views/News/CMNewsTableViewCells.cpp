/*
 * Turns news records into the rows of the news tables. The constructors create the labels, and
 * renderCellWithData casts the data to the record type the cell expects, then places, fills and
 * colours the views; data of another type leaves them as they were. Since a cell is reused for
 * other records, a render also has to clear or reset what the previous record changed. The common
 * cell chooses its layout by which of picture address and summary is empty, and its Ex variant
 * runs that render first and then rearranges the same labels. Screen size, read state and theme
 * ink come from the NewsCellMetrics helpers.
 */
#include "CMNewsTableViewCells.h"

#include "AsyncImageView.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Text.h"
#include "NSString+Util.h"
#include "NewStockData.h"
#include "NewsCollectionItem.h"
#include "NewsDataRequest.h"
#include "ShellArtwork.h"
#include "SystemInfoFunc.h"
#include "ThemeAddition.h"
#include "UIKit/ImageView.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKMarketSubInter3005Model.h"

namespace yrk {

namespace NewsCellMetrics {

double screenWidth() { return ui::Screen::main().bounds().width(); }

// The comparison is strict: device type 3 still counts as small, 4 is the first large one.
bool isLargeScreen() { return YRKAppContext::sharedInstance().predictDeviceType() > 3; }

// An extra point for the font sizes: 1 on exactly the two models named, 0 on every other device.
// The model name is looked up on the first call only and the result is kept for the life of the
// process.
int modelStep() {
  static const int step = [] {
    const std::string model = SystemInfoFunc::deviceName();
    return model == "iPhone7,1" || model == "iPhone7,2" ? 1 : 0;
  }();
  return step;
}

bool isRead(const std::string& newsId) { return NewsDataRequest::sharedInstance().isRead(newsId); }

gfx::Image newsImage(const std::string& name) { return ShellArtwork::image(name); }

// Nil becomes an empty string, so the layout tests below can treat a nil field and an empty one
// alike.
std::string textOf(const fnd::Value& value) { return value.isNil() ? std::string() : value.stringValue(); }

// The fallback ink serves two cases: no current theme, and a theme without colour 12. The result
// is a plain colour, not a binding, so a label keeps the ink it was given until someone sets it
// again.
gfx::Color textColor() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(12).value_or(gfx::Color::fromRGB(11, 12, 15)) : gfx::Color::fromRGB(11, 12, 15);
}

}  // namespace NewsCellMetrics

namespace CMNewsTableViewCells_detail {

namespace M = NewsCellMetrics;

// The frame starts empty; the constructor or the render has to place the label before it shows.
std::shared_ptr<ui::Label> label(gfx::Color colour, const gfx::Font& font,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel({}, font, colour, {}, alignment);
}

// Without leading and trailing spaces and tabs.
std::string trimmedSpaces(const std::string& s) {
  // Once a first character is found, the search from the end must find one too, so the length
  // cannot underflow. For space, tab, "ab", space the first hit is 2 and the last 3, which gives
  // substr(2, 2) = "ab". Line breaks are not trimmed.
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

constexpr gfx::Color kDateColor = gfx::Color::fromRGB(135, 135, 135);
constexpr gfx::Color kSummaryColor = gfx::Color::fromRGB(121, 121, 121);
constexpr gfx::Color kTagColor = gfx::Color::fromRGB(223, 48, 49);

}  // namespace CMNewsTableViewCells_detail

namespace NCD = CMNewsTableViewCells_detail;

// ---- base ----

CMNewsTableViewCellBase::CMNewsTableViewCellBase(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {}

// shared_from_this needs a cell already held by a shared_ptr, so this cannot be called from a
// constructor; there the cells set a plain background instead.
void CMNewsTableViewCellBase::bindBackground() {
  ThemeAddition::setThemeBackgroundColor(std::static_pointer_cast<ui::View>(shared_from_this()), 354);
}

// ---- common cell ----

CMNewsCommonTableViewCell::CMNewsCommonTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(style, std::move(reuseIdentifier)) {
  const int q = NewsCellMetrics::modelStep();
  setBackgroundColor(gfx::Color::white());
  imageView_ = std::make_shared<AsyncImageView>();
  imageView_->layer()->setBorderWidth(0.5);
  imageView_->layer()->setBorderColor(gfx::Color::fromRGB(219, 220, 220));
  imageView_->setDefaultImg(NewsCellMetrics::newsImage("hotNewsPicture"));
  imageView_->resetDefaultImage();
  titleLabel_ = NCD::label(NewsCellMetrics::textColor(), gfx::Font::systemFont(16 + q));
  titleLabel_->setNumberOfLines(1);
  titleLabel_->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  dateLabel_ = NCD::label(NCD::kDateColor, gfx::Font::systemFont(12 + q), gfx::TextAlignment::Right);
  resTypeLabel_ = NCD::label(NCD::kTagColor, gfx::Font::systemFont(12 + q), gfx::TextAlignment::Right);
  summaryLabel_ = NCD::label(NCD::kSummaryColor, gfx::Font::systemFont(14 + q));
  summaryLabel_->setNumberOfLines(2);
  summaryLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  for (const auto& view : std::vector<ui::ViewPtr>{imageView_, titleLabel_, dateLabel_, resTypeLabel_, summaryLabel_})
    contentView()->addSubview(view);
}

// Copies the label's font and colour into the styled text as they are at this moment. Both must
// therefore be set before the call; after a later change of colour the summary has to be written
// again to show it.
void CMNewsCommonTableViewCell::setSummaryText(const std::string& text) {
  gfx::TextAttributes attributes;
  attributes.font = summaryLabel_->font();
  attributes.foregroundColor = summaryLabel_->textColor();
  gfx::ParagraphStyle paragraph;
  paragraph.lineSpacing = summaryLineSpacing_;
  paragraph.lineBreakMode = gfx::LineBreakMode::WordWrap;
  attributes.paragraphStyle = paragraph;
  summaryLabel_->setAttributedText(gfx::AttributedString(text, attributes));
}

// The colour also selects the look: kReadColor gives plain right-aligned text without a border,
// any other colour a centred text in a thin frame of that colour. The plain branch resets the
// border explicitly, as a reused label may still carry one.
void CMNewsCommonTableViewCell::setDateTextColor(gfx::Color color) {
  dateLabel_->setTextColor(color);
  if (color == kReadColor) {
    dateLabel_->layer()->setBorderColor(gfx::Color::clear());
    dateLabel_->layer()->setBorderWidth(0);
    dateLabel_->setTextAlignment(gfx::TextAlignment::Right);
  } else {
    dateLabel_->layer()->setBorderColor(color);
    dateLabel_->layer()->setBorderWidth(0.5);
    dateLabel_->setTextAlignment(gfx::TextAlignment::Center);
  }
}

void CMNewsCommonTableViewCell::setResTypeLabelColor(gfx::Color color) {
  resTypeLabel_->setTextColor(color);
  resTypeLabel_->layer()->setBorderColor(color);
  resTypeLabel_->layer()->setBorderWidth(0.5);
  resTypeLabel_->setTextAlignment(gfx::TextAlignment::Center);
}

// Changes the labels' colours only. A summary already written as styled text keeps its own ink
// until setSummaryText runs again. The tag label is not touched, here or in setAllLableGray.
void CMNewsCommonTableViewCell::recoverColor() {
  titleLabel_->setTextColor(NewsCellMetrics::textColor());
  dateLabel_->setTextColor(NCD::kDateColor);
  summaryColor_ = NCD::kSummaryColor;
  summaryLabel_->setTextColor(summaryColor_);
}

void CMNewsCommonTableViewCell::setAllLableGray() {
  titleLabel_->setTextColor(kReadColor);
  dateLabel_->setTextColor(kReadColor);
  summaryColor_ = kReadColor;
  summaryLabel_->setTextColor(kReadColor);
}

// The order matters: frames first, since the tag row reads the date's position, then colours, then
// texts, since the styled summary copies the label's colour.
void CMNewsCommonTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  auto item = data.objectAs<DetailNewsDataItem>();
  if (!item) return;
  namespace M = NewsCellMetrics;
  const double w = M::screenWidth();
  const std::string img = M::textOf(item->imgurl());
  const std::string summary = M::textOf(item->summary());
  const bool hasImage = !img.empty(), hasSummary = !summary.empty();
  // Four layouts, by picture and summary. On a 375-point screen a title beside a picture starts at
  // 90 and is 265 wide, ending 20 before the edge; the date runs from 235 to 365. Views a layout
  // does not use get an empty frame, or they would keep the place of the previous record.
  if (hasImage && hasSummary) {
    imageView_->setFrame({10, 20, 70, 53});
    titleLabel_->setFrame({90, 8, w - 110, 20});
    titleLabel_->setNumberOfLines(1);
    dateLabel_->setFrame({w - 140, 75, 130, 15});
    summaryLabel_->setFrame({90, 32, w - 110, 45});
  } else if (hasImage) {
    imageView_->setFrame({10, 20, 70, 53});
    titleLabel_->setFrame({90, 20, w - 110, 50});
    titleLabel_->setNumberOfLines(2);
    dateLabel_->setFrame({w - 140, 73, 130, 15});
    summaryLabel_->setFrame({});
  } else if (hasSummary) {
    resTypeLabel_->setFrame({10, 75, 0, 15});
    imageView_->setFrame({});
    titleLabel_->setFrame({10, 8, w - 20, 20});
    titleLabel_->setNumberOfLines(1);
    dateLabel_->setFrame({w - 140, 75, 130, 15});
    summaryLabel_->setFrame({10, 32, w - 20, 45});
  } else {
    imageView_->setFrame({});
    titleLabel_->setFrame({10, 20, w - 20, 20});
    titleLabel_->setNumberOfLines(1);
    dateLabel_->setFrame({w - 140, 73, 130, 15});
    summaryLabel_->setFrame({});
  }
  // Loads only when the address differs from the last one loaded, so rendering the same record
  // again starts no new load. The file name is what follows the last slash: "news/a.png" gives
  // "a.png". Without a slash rfind returns npos, npos + 1 wraps to 0, and the whole text is used.
  if (hasImage && img != currentImgUrl_) {
    currentImgUrl_ = img;
    ++imageLoads_;
    // The cache folder is a plain name of its own: an address is no folder name.
    imageView_->loadImageFromURL(img, img.substr(img.rfind('/') + 1), "NewsListPic");
  }
  // The normal colours come back first, because the cell may still be grey from a read record;
  // only then is this record's read state applied.
  recoverColor();
  if (M::isRead(M::textOf(item->Id()))) setAllLableGray();
  titleLabel_->setText(M::textOf(item->title()));
  if (hasSummary) setSummaryText(NCD::trimmedSpaces(summary));
  else summaryLabel_->setText("");
  const std::string tag = M::textOf(item->resType());
  // The tag shares the date's row by taking its y, and starts at the text column: 90 beside a
  // picture, 10 without one. An empty tag clears frame and text, so that no tag of an earlier
  // record remains.
  if (!tag.empty()) {
    const double width = NSString_Adaptor::adaptorSizeWithFont(tag, gfx::Font::systemFont(13)).width + 3;
    resTypeLabel_->setFrame({hasImage ? 90.0 : 10.0, dateLabel_->frame().y(), width, 14});
    resTypeLabel_->setText(tag);
    setResTypeLabelColor(NCD::kTagColor);
    resTypeLabel_->sizeToFit();
  } else {
    resTypeLabel_->setFrame({});
    resTypeLabel_->setText("");
  }
  const std::string time = M::textOf(item->otime());
  // The time decides whether the line is shown at all: a source without a time is not displayed.
  // Passing kReadColor selects the borderless look, so the date of an unread record is drawn in
  // that colour too, over the one recoverColor set.
  if (!time.empty()) {
    dateLabel_->setText(M::textOf(item->source()) + time);
    setDateTextColor(kReadColor);
  } else {
    dateLabel_->setText("");
  }
}

// ---- layout variant ----

double CMNewsCommonTableViewCellEx::rowHeight() { return NewsCellMetrics::isLargeScreen() ? 97 : 75; }

// Lets the common render fill in texts and colours, then replaces fonts, frames and the tag's look
// for the small or large row. Everything after that call overrides it, so moving the call further
// down would undo this layout.
void CMNewsCommonTableViewCellEx::renderCellWithData(const fnd::Value& data) {
  namespace M = NewsCellMetrics;
  const bool large = M::isLargeScreen();
  // The summary is set as styled text in the label's font: the smaller font is the label's
  // before the common render writes it, or a new cell would show its first summary larger.
  if (!large && data.objectAs<DetailNewsDataItem>()) summaryLabel()->setFont(gfx::Font::systemFont(13));
  CMNewsCommonTableViewCell::renderCellWithData(data);
  auto item = data.objectAs<DetailNewsDataItem>();
  if (!item) return;
  const double w = M::screenWidth();
  const std::string tag = M::textOf(item->resType());
  const bool hasImage = !M::textOf(item->imgurl()).empty();
  const bool hasSummary = !M::textOf(item->summary()).empty();
  if (large) titleLabel()->setFont(gfx::Font::systemFont(18));
  const double dateTop = dateLabel()->frame().y();
  if (!tag.empty()) {
    const gfx::Font font = gfx::Font::systemFont(large ? 14 : 12);
    const double width = NSString_Adaptor::adaptorSizeWithFont(tag, gfx::Font::systemFont(large ? 14 : 13)).width;
    resTypeLabel()->setFont(font);
    // Only the size given here lasts; the end of the method moves the tag to its final origin. A
    // measured width of 26 gives a tag of 34 by 17 on a small screen and 39.4 by 22.1 on a large
    // one.
    resTypeLabel()->setFrame(large ? gfx::Rect{117, dateTop - 2, width + 13.4, 22.1} : gfx::Rect{90, dateTop, width + 8, 17});
    // The tag's wording picks the text colour: two known words have their own, all others are
    // grey. The border is the same light grey for each, in place of the coloured one from the
    // common render.
    const gfx::Color colour = tag == "专题"   ? gfx::Color::fromRGB(235, 26, 40)
                              : tag == "置顶" ? gfx::Color::fromRGB(63, 131, 207)
                                              : gfx::Color::fromRGB(140, 140, 140);
    resTypeLabel()->setTextColor(colour);
    resTypeLabel()->layer()->setBorderWidth(1);
    resTypeLabel()->layer()->setBorderColor(gfx::Color::fromRGB(203, 203, 203));
    // Half the height rounds the ends into a pill, 8.5 for a height of 17, so the frame has to be
    // set before this line.
    resTypeLabel()->layer()->setCornerRadius(resTypeLabel()->frame().height() / 2);
  } else {
    resTypeLabel()->setFrame({});
  }
  // On a 375-point small screen the title beside a picture spans 95 to 365, ten points from the
  // picture's edge at 85. Without a picture the image view needs no frame here, as the common
  // render has emptied it.
  if (hasImage) {
    titleLabel()->setFrame(large ? gfx::Rect{123.5, 9.7, w - 136.5, 52} : gfx::Rect{95, 3, w - 105, 50});
    newsImageView()->setFrame(large ? gfx::Rect{13, 13, 97.5, 71.5} : gfx::Rect{10, 10, 75, 55});
  } else {
    titleLabel()->setFrame(large ? gfx::Rect{13, 9.7, w - 26, 52} : gfx::Rect{10, 3, w - 20, 50});
  }
  // The summary appears only in rows without a picture; beside one, the title takes two lines and
  // the summary is collapsed even if the record has it.
  if (!hasSummary || hasImage) {
    titleLabel()->setNumberOfLines(2);
    summaryLabel()->setFrame({});
  } else {
    titleLabel()->setNumberOfLines(1);
    summaryLabel()->setNumberOfLines(1);
    // The title keeps its height and only moves up: on a small screen from y 3 to -8, so its frame
    // is centred on 17 and reaches down to 42, past the summary's top at 30. The summary takes
    // over the title's x and width.
    gfx::Rect title = titleLabel()->frame();
    title.origin.y = large ? 0 : -8;
    titleLabel()->setFrame(title);
    summaryLabel()->setFrame({title.x(), large ? 39.0 : 30.0, title.width(), large ? 26.0 : 20.0});
  }
  const std::string dateText = M::textOf(item->source()) + M::textOf(item->otime());
  // Measured in the date label's own font so that the text ends at the margin: with a width of 60
  // on a 375-point small screen the label starts at 305 and ends at 365.
  const double dw = NSString_Adaptor::adaptorSizeWithFont(dateText, dateLabel()->font()).width;
  dateLabel()->setFrame(large ? gfx::Rect{w - 13 - dw, 63, dw, 19.5} : gfx::Rect{w - 10 - dw, 50, dw, 15});
  dateLabel()->setTextAlignment(gfx::TextAlignment::Left);
  // Needs the title's final x, hence its place at the end. Width and height stay as set above, so
  // an empty tag remains without size.
  gfx::Rect tagFrame = resTypeLabel()->frame();
  tagFrame.origin = {titleLabel()->frame().x(), large ? 63.0 : 50.0};
  resTypeLabel()->setFrame(tagFrame);
}

// ---- favourites ----

CMNewsCollectionTableViewCell::CMNewsCollectionTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(style, std::move(reuseIdentifier)) {
  // All frames are fixed here from the screen width at creation; rendering changes only the texts.
  const double w = NewsCellMetrics::screenWidth();
  setBackgroundColor(gfx::Color::white());
  titleLabel_ = NCD::label(NewsCellMetrics::textColor(), gfx::Font::systemFont(18));
  titleLabel_->setFrame({20, 20, w - 40, 50});
  titleLabel_->setNumberOfLines(2);
  dateLabel_ = NCD::label(gfx::Color::fromRGB(119, 119, 119), gfx::Font::systemFont(12), gfx::TextAlignment::Right);
  dateLabel_->setFrame({w - 140, 76, 120, 14});
  contentView()->addSubview(titleLabel_);
  contentView()->addSubview(dateLabel_);
}

void CMNewsCollectionTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  auto item = data.objectAs<NewsCollectionItem>();
  if (!item) return;
  // Styled text is used for the spacing between the title's two lines. Font and colour are copied
  // from the label, as the styled text carries its own.
  gfx::TextAttributes attributes;
  attributes.font = titleLabel_->font();
  attributes.foregroundColor = titleLabel_->textColor();
  gfx::ParagraphStyle paragraph;
  paragraph.lineSpacing = 5;
  paragraph.lineBreakMode = gfx::LineBreakMode::TruncateTail;
  attributes.paragraphStyle = paragraph;
  titleLabel_->setAttributedText(gfx::AttributedString(NewsCellMetrics::textOf(item->title()), attributes));
  dateLabel_->setText(NewsCellMetrics::textOf(item->storetime()));
}

// ---- self-stock news ----

CMNewsSelfStockTableViewCell::CMNewsSelfStockTableViewCell(ui::TableViewCellStyle, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::white());
  titleLabel_ = NCD::label(NewsCellMetrics::textColor(), gfx::Font::systemFont(NewsCellMetrics::modelStep() == 1 ? 17 : 16));
  titleLabel_->setNumberOfLines(2);
  titleLabel_->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  contentDate_ = NCD::label(gfx::Color::fromWhite(0.5), gfx::Font::systemFont(12), gfx::TextAlignment::Right);
  contentView()->addSubview(titleLabel_);
  contentView()->addSubview(contentDate_);
}

void CMNewsSelfStockTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  auto item = data.objectAs<YRKStockNewsItem>();
  if (!item) return;
  const double w = NewsCellMetrics::screenWidth();
  // The read state is asked for on each render, so a row turns grey only when it is rendered again
  // after its article was marked read.
  const bool read = NewsCellMetrics::isRead(item->newsId());
  titleLabel_->setFrame({10, 5, w - 20, 45});
  titleLabel_->setText(item->title());
  titleLabel_->setTextColor(read ? gfx::Color::fromWhite(0.5) : NewsCellMetrics::textColor());
  // The label starts at 0 and is right-aligned, so its width of w - 10 puts the end of the text
  // ten points before the edge.
  contentDate_->setFrame({0, 48, w - 10, 19});
  contentDate_->setText(item->stockName() + " ［" + item->getTypeName() + "］ " + item->otime());
  contentDate_->setTextColor(gfx::Color::fromWhite(0.5));
}

// ---- new stock ----

CMNewsNewStockTableViewCell::CMNewsNewStockTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(style, std::move(reuseIdentifier)) {
  // The columns divide the cell as wide as it is made, whatever the screen.
  const double w = bounds().width();
  // Computed once, so a later change of the cell's width does not move the columns. For a width of
  // 300 they span 15 to 105, 100 to 190 and 200 to 290; the small overlap of the first two lies at
  // the left end of a right-aligned date.
  name_ = NCD::label(NewsCellMetrics::textColor(), gfx::Font::systemFont(16));
  name_->setFrame({15, 0, w / 3 - 10, 44});
  sgDate_ = NCD::label(NewsCellMetrics::textColor(), gfx::Font::systemFont(13), gfx::TextAlignment::Right);
  sgDate_->setFrame({w / 3, 0, w / 3 - 10, 44});
  ssDate_ = NCD::label(NewsCellMetrics::textColor(), gfx::Font::systemFont(13), gfx::TextAlignment::Right);
  ssDate_->setFrame({2 * w / 3, 0, w / 3 - 10, 44});
  for (const auto& l : {name_, sgDate_, ssDate_}) contentView()->addSubview(l);
}

void CMNewsNewStockTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  auto item = data.objectAs<NewStockData>();
  if (!item) return;
  // A nil field arrives as an empty text, which replaces the value of the previous record.
  setNameStr(NewsCellMetrics::textOf(item->gpmc()));
  setsgDateStr(NewsCellMetrics::textOf(item->oipsdate()));
  setssDateStr(NewsCellMetrics::textOf(item->ldate()));
}

// ---- loading more ----

CMLoadingMoreTableViewCell::CMLoadingMoreTableViewCell(ui::TableViewCellStyle, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::white());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  moreDataLabel_ = NCD::label(NewsCellMetrics::textColor(), gfx::Font::systemFont(14), gfx::TextAlignment::Center);
  moreDataLabel_->setFrame({0, 10, NewsCellMetrics::screenWidth(), 20});
  moreDataLabel_->setText(kMoreText);
  activityView_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  activityView_->setHidesWhenStopped(true);
  activityView_->setFrame({270, 10, 20, 20});
  contentView()->addSubview(moreDataLabel_);
  contentView()->addSubview(activityView_);
  // Together with hidesWhenStopped this keeps the indicator out of sight until beginLoading.
  activityView_->stopAnimating();
}

// Does not look at isLoading_ itself; a second call just sets the same state again. Either
// stopLoading or endLoading must follow to stop the indicator.
void CMLoadingMoreTableViewCell::beginLoading() {
  activityView_->startAnimating();
  moreDataLabel_->setText(kLoadingText);
  isLoading_ = true;
}

// Returns to the text shown before loading, for a list that can still grow.
void CMLoadingMoreTableViewCell::stopLoading() {
  activityView_->stopAnimating();
  moreDataLabel_->setText(kMoreText);
  isLoading_ = false;
}

// Differs from stopLoading only in the text. isLoading_ is false after both, so the flag cannot
// tell a list that is complete from one that is waiting.
void CMLoadingMoreTableViewCell::endLoading() {
  activityView_->stopAnimating();
  moreDataLabel_->setText(kAllLoadedText);
  isLoading_ = false;
}

// ---- menu edit ----

CMNewsEditTableViewCell::CMNewsEditTableViewCell(ui::TableViewCellStyle, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  // Has no frame until the first render, which sizes it to the name.
  nameLabel_ = NCD::label(gfx::Color::fromRGB(21, 21, 21), gfx::Font::systemFont(17));
  contentView()->addSubview(nameLabel_);
  auto arrow = std::make_shared<ui::ImageView>(NewsCellMetrics::newsImage("newsEditRightArrow"));
  // Ten wide at w - 25, the arrow leaves a right margin of 15: 350 to 360 on a 375-point screen.
  arrow->setFrame({NewsCellMetrics::screenWidth() - 25, 16, 10, 16});
  contentView()->addSubview(arrow);
}

void CMNewsEditTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  // This cell takes the menu name itself as a string rather than a record; other data leaves the
  // old name in place.
  if (!data.isString()) return;
  nameLabel_->setText(data.str());
  // Allows 22 points for each UTF-16 unit, so three Chinese characters give 66. The byte length of
  // the UTF-8 text would count each of them three times.
  nameLabel_->setFrame({17, 17, 22.0 * static_cast<double>(fnd::text::utf16Length(data.str())), 16});
}

}  // namespace yrk
