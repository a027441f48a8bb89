// The rise/flat/fall and capital strips under the minute chart: the small quote views behind the
// page's strip interface.
#include "CMMinutePageParts.h"

#include "CMCapitalView.h"
#include "CMRiseFallView.h"

namespace yrk {

namespace CMMinutePageParts_detail {

class FigureStrips : public YRKMinuteFigureStrips {
 public:
  ui::ViewPtr riseFallView() override { return riseFall_; }
  ui::ViewPtr capitalView() override { return capital_; }
  void setRise(int32_t rise, int32_t flat, int32_t fall) override { riseFall_->setRiseFlatFall(rise, flat, fall); }
  // The flows come packed as the capital reply delivers them (32-bit); the view decodes them.
  void setCapitalIn(int64_t in, int64_t out) override {
    capital_->setCapitalInCapitalOut(static_cast<int32_t>(in), static_cast<int32_t>(out));
  }

 private:
  std::shared_ptr<CMRiseFallView> riseFall_ = std::make_shared<CMRiseFallView>();
  std::shared_ptr<CMCapitalView> capital_ = std::make_shared<CMCapitalView>();
};

}  // namespace CMMinutePageParts_detail

std::shared_ptr<YRKMinuteFigureStrips> makeMinuteFigureStrips() {
  return std::make_shared<CMMinutePageParts_detail::FigureStrips>();
}

}  // namespace yrk
