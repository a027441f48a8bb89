#pragma once
// NSDictionary+YQYLModel: the named readers of a profit forecast page of the news server and of
// its rows. Every reader answers text ("" when the key is missing; a number as its decimal
// text), except stockList (the list of row dictionaries; anything else in the list is dropped)
// and the numeric readers of the two change columns (0 when the text is not a number).
//
// Page keys:  "forecastYear" t1, "mgsyprice" st11, "stockbd" st12, "forecastNextYear" t2,
//             "mgsypricenext" st21, "stocknextbd" st22, "forecastcount" t3, "nextPage"
//             nextPage, "stockList" stockList.
// Row keys:   "stockname", "stockcode", "mgsyprice", "stockbd", "mgsypricenext",
//             "stocknextbd" (stockbdnext), "forecastcount".
// Thread-safe (pure readers).

#include <string>

#include "Foundation/Value.h"

namespace yrk::NSDictionary_YQYLModel {

std::string t1(const fnd::Value& page);
std::string st11(const fnd::Value& page);
std::string st12(const fnd::Value& page);
std::string t2(const fnd::Value& page);
std::string st21(const fnd::Value& page);
std::string st22(const fnd::Value& page);
std::string t3(const fnd::Value& page);
std::string nextPage(const fnd::Value& page);
fnd::Value stockList(const fnd::Value& page);

std::string stockname(const fnd::Value& row);
std::string stockcode(const fnd::Value& row);
std::string mgsyprice(const fnd::Value& row);
std::string stockbd(const fnd::Value& row);
std::string mgsypricenext(const fnd::Value& row);
std::string stockbdnext(const fnd::Value& row);
std::string forecastcount(const fnd::Value& row);

// A change text as a number ("-0.5", "1.2%", " 3 "); 0 when it does not start with one.
double changeValue(const std::string& text);

}  // namespace yrk::NSDictionary_YQYLModel
