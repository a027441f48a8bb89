#pragma once
// ADDataSubItem2988: one advertisement of a slot: its statistics id (`countid`; a positive
// value is counted when the advertisement is tapped), text (a text advertisement, or a
// picture's caption), text colour (colour text; empty: the view's own), action kind and
// application identifier (kept as sent), the link a tap opens (`callurl`), and its picture URLs
// (`img`: one, or three sizes of one picture, index 0 small, 2 large) with a second picture
// list `imgpx` kept as sent.
//
// Text fields follow the JSON text rule of the slot records (ADDataItem2988). Archive keys:
// "countid", "text", "calltype", "apppackage", "callurl", "img", "imgpx", "colour".

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <string>

namespace yrk {

class ADDataSubItem2988 : public fnd::Object, public fnd::Coding {
  FND_CLASS(ADDataSubItem2988)
  YRK_RECORD_PROPERTY(std::string, countid, setCountid)
  YRK_RECORD_PROPERTY(std::string, text, setText)
  YRK_RECORD_PROPERTY(std::string, colour, setColour)
  YRK_RECORD_PROPERTY(std::string, calltype, setCalltype)
  YRK_RECORD_PROPERTY(std::string, apppackage, setApppackage)
  YRK_RECORD_PROPERTY(std::string, callurl, setCallurl)
  YRK_RECORD_PROPERTY(fnd::Value, img, setImg)
  YRK_RECORD_PROPERTY(fnd::Value, imgpx, setImgpx)

 public:
  ADDataSubItem2988();

  // The picture URLs as texts (elements that are no text are left out).
  std::vector<std::string> imageUrls() const;

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
