#pragma once
// AttributedLabelEx: a label that lays out and draws an attributed text with the text layout
// engine (gfx::TextLayout), colours keywords that the caller names by position, lets the user tap
// a keyword (highlighted while the finger is down, reported to the delegate on release) and
// paints small images over placeholder runs. Nothing is detected in the text by itself.
//
// Records (AttributedLabelExRecord; the dictionary keys of the data side are given beside the
// fields): keywords (type 2) colour the range [location, location + length of dspContent) with
// `clr`; images (type 1) name a resource picture drawn over the glyph run that holds `location`
// (the caller gives each placeholder character attributes of its own, e.g. a
// gfx::TextAttachment, so that it forms a run by itself). Image records are matched in list
// order against the runs in text order, one per run, so they must ascend by location.
//
// Drawing: the text is laid out in `drawingRect` (view coordinates): the bounds; with
// extendBottomToFit grown at the bottom by the overflow rounded up plus 10 (at least 10); with
// centerVertically moved down by (height - text height) / 2. Images are painted first, then the
// active keyword's highlight (the runs it covers, made integral and grown by 1 point, one box per
// contiguous stretch of a line), then the text.
//
// Hit testing uses the layout of the last drawing (none before the first): a point above or
// below drawingRect by more than 5 points finds nothing; otherwise the first line whose box
// (grown by 5 points above and below) holds the point gives the caret index nearest to the point
// in that line, and the first keyword record whose range holds that index, its end included,
// is the link. A touch that begins on a keyword highlights it; released within 9 points of where
// it began (each axis, whole points) it reports the keyword under the starting point. Touches
// that begin elsewhere pass on to the next responder in every phase.
//
// setText, setAttributedText, setFont, setTextColor, setTextAlignment and setLineBreakMode keep
// the stored text in step with the label; they hide the platform label's setters of the same
// names, so call them on an AttributedLabelEx, not through a ui::Label reference.
//
// The resource picture loader can be replaced (tests); by default it reads the named file in the
// main bundle's resources. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Label.h"

namespace yrk {

struct AttributedLabelExRecord {
  static constexpr int64_t kTypeImage = 1;
  static constexpr int64_t kTypeKeyword = 2;

  uint64_t location = 0;            // "kLocation"
  std::string dspContent;           // "kDspContent": its UTF-16 length is the keyword's length
  std::string refContent;           // "kRefContent": image file name, or the caller's reference
  int64_t type = kTypeKeyword;      // "kType"
  std::optional<gfx::Color> clr;    // "kClr"
  int64_t refExtendType = 0;        // "kRefExtendType": carried, not read

  size_t length() const;
  bool operator==(const AttributedLabelExRecord&) const = default;
};

class AttributedLabelEx;

class AttributedLabelExDelegate {
 public:
  virtual ~AttributedLabelExDelegate() = default;
  // Optional: sent only when answersKeywordClick is true.
  virtual bool answersKeywordClick() const { return true; }
  virtual void attributedLabelExKeywordClick(AttributedLabelEx& label, const AttributedLabelExRecord& userData) {
    (void)label, (void)userData;
  }
};

class AttributedLabelEx : public ui::Label {
  FND_CLASS(AttributedLabelEx)

 public:
  static constexpr uint64_t kLinkTypeLink = 32;
  static constexpr uint64_t kLinkTypePhoneNumber = 0x800;
  using ImageLoader = std::function<gfx::Image(const std::string& name)>;

  explicit AttributedLabelEx(const gfx::Rect& frame = {});

  // The loader of image records' pictures; null restores the default.
  static void setImageLoader(ImageLoader loader);

  // The operation callers use: records, a copy of the text, keywords coloured, then character
  // wrapping with the label's alignment as the paragraph style of the whole text.
  void setAttString(const gfx::AttributedString& text, std::vector<AttributedLabelExRecord> keywords,
                    std::vector<AttributedLabelExRecord> images);
  void setAttrKeywordString(const std::vector<AttributedLabelExRecord>& keywords);

  // The stored text (rebuilt from the plain text first when none is stored).
  gfx::AttributedString attributedText();
  void setAttributedText(const gfx::AttributedString& text);
  gfx::AttributedString attributedTextWithLinks() { return attributedText(); }
  // Cleans the text ("\r\n" -> "\n", trimmed, tabs -> six spaces, trimmed again), sets it and
  // rebuilds the attributed text.
  void setText(const std::string& text);
  void resetAttributedText();

  void setFont(const gfx::Font& font);
  void setTextColor(gfx::Color color);
  void setTextAlignment(gfx::TextAlignment alignment);
  void setLineBreakMode(gfx::LineBreakMode mode);

  bool centerVertically() const { return centerVertically_; }
  void setCenterVertically(bool on);
  bool extendBottomToFit() const { return extendBottomToFit_; }
  void setExtendBottomToFit(bool on);
  bool underlineLinks() const { return underlineLinks_; }
  void setUnderlineLinks(bool on) { underlineLinks_ = on; }
  bool onlyCatchTouchesOnLinks() const { return onlyCatchTouchesOnLinks_; }
  void setOnlyCatchTouchesOnLinks(bool on) { onlyCatchTouchesOnLinks_ = on; }
  gfx::Color linkColor() const { return linkColor_; }
  void setLinkColor(gfx::Color color) { linkColor_ = color; }
  gfx::Color highlightedLinkColor() const { return highlightedLinkColor_; }
  void setHighlightedLinkColor(gfx::Color color) { highlightedLinkColor_ = color; }
  uint64_t automaticallyAddLinksForType() const { return automaticallyAddLinksForType_; }
  void setAutomaticallyAddLinksForType(uint64_t types);
  // The label's text shadow (none by default): drawn with blur 0 at the offset (y down).
  std::optional<gfx::Color> shadowColor() const { return shadowColor_; }
  void setShadowColor(std::optional<gfx::Color> color);
  gfx::Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(gfx::Size offset);

  std::shared_ptr<AttributedLabelExDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<AttributedLabelExDelegate>& delegate) { delegate_ = delegate; }
  const std::vector<AttributedLabelExRecord>& keywordsData() const { return keywordsData_; }
  const std::vector<AttributedLabelExRecord>& imagesData() const { return imagesData_; }

  // The last drawing's layout area and layout (none before the first drawing).
  const gfx::Rect& drawingRect() const { return drawingRect_; }
  const gfx::TextLayout* textFrame() const { return textFrame_.get(); }
  // The images painted at the last drawing, with their boxes in view coordinates.
  struct PaintedImage {
    std::string name;
    gfx::Rect box;
  };
  const std::vector<PaintedImage>& paintedImages() const { return paintedImages_; }
  std::optional<gfx::TextRange> activeLink() const { return activeLink_; }

  std::optional<gfx::TextRange> linkAtPoint(gfx::Point point) const;
  std::optional<gfx::TextRange> linkAtCharacterIndex(size_t index) const;
  // The caret index of the line under the point, as hit testing reads it (none off the text).
  std::optional<size_t> characterIndexAtPoint(gfx::Point point) const;
  void symbolPoint(gfx::Point point);

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  void layoutTextFrame(const gfx::AttributedString& text);
  void attachImages(gfx::Context& ctx);
  void drawKeywordHighlight(gfx::Context& ctx);
  void applyParagraphStyle();
  void applyToWholeText(const gfx::TextAttributes& attributes);

  std::optional<gfx::AttributedString> attributedText_;
  std::unique_ptr<gfx::TextLayout> textFrame_;
  gfx::Rect drawingRect_;
  gfx::Point touchStartPoint_;
  bool underlineLinks_ = true;
  bool centerVertically_ = false;
  bool onlyCatchTouchesOnLinks_ = false;
  bool extendBottomToFit_ = false;
  gfx::Color linkColor_ = gfx::Color::blue();
  gfx::Color highlightedLinkColor_ = gfx::Color::fromWhite(0.4, 0.3);
  uint64_t automaticallyAddLinksForType_ = kLinkTypeLink;
  std::optional<gfx::Color> shadowColor_;
  gfx::Size shadowOffset_{0, -1};
  std::weak_ptr<AttributedLabelExDelegate> delegate_;
  std::vector<AttributedLabelExRecord> keywordsData_;
  std::vector<AttributedLabelExRecord> imagesData_;
  std::optional<gfx::TextRange> activeLink_;
  std::vector<PaintedImage> paintedImages_;
};

}  // namespace yrk
