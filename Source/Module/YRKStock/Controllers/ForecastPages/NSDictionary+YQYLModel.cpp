#include "NSDictionary+YQYLModel.h"

#include <cmath>
#include <cstdlib>

#include "JSONFormatFunc.h"

namespace yrk::NSDictionary_YQYLModel {

namespace YQYLModel_detail {
std::string text(const fnd::Value& dict, const char* key) { return JSONFormatFunc::strValueForKey(key, dict); }
}  // namespace YQYLModel_detail

using YQYLModel_detail::text;

std::string t1(const fnd::Value& page) { return text(page, "forecastYear"); }
std::string st11(const fnd::Value& page) { return text(page, "mgsyprice"); }
std::string st12(const fnd::Value& page) { return text(page, "stockbd"); }
std::string t2(const fnd::Value& page) { return text(page, "forecastNextYear"); }
std::string st21(const fnd::Value& page) { return text(page, "mgsypricenext"); }
std::string st22(const fnd::Value& page) { return text(page, "stocknextbd"); }
std::string t3(const fnd::Value& page) { return text(page, "forecastcount"); }
std::string nextPage(const fnd::Value& page) {
  const fnd::Value v = page.isDictionary() ? page["nextPage"] : fnd::Value();
  return v.isString() ? v.str() : std::string();
}

fnd::Value stockList(const fnd::Value& page) {
  fnd::Value rows = fnd::Value::array();
  const fnd::Value list = page.isDictionary() ? page["stockList"] : fnd::Value();
  if (!list.isArray()) return rows;
  for (const fnd::Value& row : list.items())
    if (row.isDictionary()) rows.append(row);
  return rows;
}

std::string stockname(const fnd::Value& row) { return text(row, "stockname"); }
std::string stockcode(const fnd::Value& row) { return text(row, "stockcode"); }
std::string mgsyprice(const fnd::Value& row) { return text(row, "mgsyprice"); }
std::string stockbd(const fnd::Value& row) { return text(row, "stockbd"); }
std::string mgsypricenext(const fnd::Value& row) { return text(row, "mgsypricenext"); }
std::string stockbdnext(const fnd::Value& row) { return text(row, "stocknextbd"); }
std::string forecastcount(const fnd::Value& row) { return text(row, "forecastcount"); }

double changeValue(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  return end == begin || !std::isfinite(v) ? 0 : v;
}

}  // namespace yrk::NSDictionary_YQYLModel
