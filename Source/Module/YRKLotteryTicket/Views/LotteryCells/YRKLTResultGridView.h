#pragma once
// YRKLTResultGridView: a small table of texts drawn in the view's own drawing pass (no
// subviews), used by the draw detail pages for their sales, prize and match tables.
//
// What it shows, for C columns and N rows (the header row included) over the drawn rectangle
// (x, y, w, h), with cell width cw = int(w - 1) / C and row height rh = int(h - 1) / N:
//   - with striping on, rows 2, 4, 6 ... (the header is row 0) filled with `fillcolor`;
//   - the header row (x, y + 1, int(w - 1), rh) filled with `firstRowColor`, the first C fixed
//     texts in it, black; a vertical line after every column but the last, top to int(h - 1);
//   - for every data row k (1 .. N - 1) a horizontal line at y + 1 + k * rh (none along the
//     bottom edge) and, with data type 1, its row title (fixed text C + k - 1) in the first
//     column, grey;
//   - with alignment 1 only, the data texts in grey: data row j's texts fill its cells from the
//     second column (data type 1) or the first; an empty data row stays blank.
// Texts are system font 12, centred both ways in their cells; lines are `lineWidth` wide in
// `lineColor`. A data row shorter than its cell count, or fewer fixed texts than the cells that
// want them, leaves the missing cells blank rather than reading past the lists.
//
// gridWithLevelRowCount stores the table and asks for a redraw; drawLineWidth changes the
// looks only (a zero width or an absent colour keeps the old one) and does not redraw by itself.
// Main thread. Tests read what is drawn through layoutIn (the marks in painting order) and
// textAt (the text drawn in one cell).

#include <optional>
#include <string>
#include <vector>

#include "CMView.h"
#include "Graphics/Color.h"

namespace yrk {

class YRKLTResultGridView : public CMView {
  FND_CLASS(YRKLTResultGridView)

 public:
  static constexpr gfx::Color kLineColour = gfx::Color::fromRGB(247, 245, 237);
  static constexpr gfx::Color kFirstRowColour = gfx::Color::fromRGB(255, 248, 233);
  static constexpr gfx::Color kDataTextColour = gfx::Color::gray();

  // One painting step of the table: a filled rectangle, a line from the rectangle's origin to its
  // far corner (a zero width or height: a vertical or horizontal line), or a centred text.
  struct Mark {
    enum class Kind { Fill, Line, Text };
    Kind kind = Kind::Fill;
    gfx::Rect rect;
    gfx::Color colour;
    std::string text;
  };

  explicit YRKLTResultGridView(const gfx::Rect& frame = {});

  void gridWithLevelRowCount(int levelRowCount, int verticalRowCount, std::vector<std::string> fixedDataAry,
                             std::vector<std::vector<std::string>> detailDataAry, int dataType, int64_t alignment);
  void drawLineWidth(double lineWidth, std::optional<gfx::Color> lineColor, std::optional<gfx::Color> bgColor,
                     std::optional<gfx::Color> firstRowColor, std::optional<gfx::Color> fillColor,
                     std::optional<gfx::Color> textColor, bool isFillColorInRect);
  void setViewBorderWidth(double width, gfx::Color color, double cornerRadius);

  // Cuts a flat list of texts into data rows of `perRow` texts (the last one may be short).
  static std::vector<std::vector<std::string>> rowsOf(const std::vector<std::string>& texts, int perRow);

  int levelRowCount() const { return levelRowCount_; }
  int verticalRowCount() const { return verticalRowCount_; }
  int twoLevelRowCount() const { return twoLevelRowCount_; }
  int dataType() const { return dataType_; }
  int64_t alignment() const { return alignment_; }
  const std::vector<std::string>& fixedDataAry() const { return fixedDataAry_; }
  const std::vector<std::vector<std::string>>& detailDataAry() const { return detailDataAry_; }
  double lineWidth() const { return lineWidth_; }
  gfx::Color lineColor() const { return lineColor_; }
  gfx::Color bgColor() const { return bgColor_; }
  gfx::Color firstRowColor() const { return firstRowColor_; }
  gfx::Color fillcolor() const { return fillcolor_; }
  gfx::Color textColor() const { return textColor_; }
  bool isFillColorInRect() const { return isFillColorInRect_; }

  // The marks that drawing `rect` paints, in order.
  std::vector<Mark> layoutIn(const gfx::Rect& rect) const;
  // The text drawn in cell (column, row) over the bounds (row 0 is the header), "" for none.
  std::string textAt(int column, int row) const;

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int levelRowCount_ = 0;
  int verticalRowCount_ = 0;
  int dataType_ = 0;
  int twoLevelRowCount_ = 0;
  int64_t alignment_ = 0;
  std::vector<std::string> fixedDataAry_;
  std::vector<std::vector<std::string>> detailDataAry_;
  gfx::Color lineColor_ = kLineColour;
  double lineWidth_ = 1;
  gfx::Color bgColor_ = gfx::Color::white();
  gfx::Color firstRowColor_ = kFirstRowColour;
  gfx::Color fillcolor_ = gfx::Color::white();
  gfx::Color textColor_ = gfx::Color::black();
  bool isFillColorInRect_ = false;
};

}  // namespace yrk
