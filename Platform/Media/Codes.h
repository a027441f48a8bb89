#pragma once
// media::CodeReader and the code pictures.
//
// CodeReader decodes the QR and bar codes of a picture with zbar: every symbology zbar reads by
// default, except those switched off with setSymbologyEnabled (the scanner switches off
// interleaved 2 of 5). The picture is read in grey, within an optional region (in points of the
// picture); the symbols come in zbar's order with their type name ("QR-Code", "EAN-13", ...) and
// their decoded text.
//
// qrCodeImage makes the picture of a QR code of a text (libqrencode, error correction M), with a
// quiet zone of four modules, `module` points per module; ean13Image the picture of an EAN-13
// bar code of 12 or 13 digits (the check digit computed, a given 13th one replaced), `module`
// points per bar module, 60 modules high. Both answer the null image for what they cannot encode.
//
// Stateless apart from the reader's configuration; a reader is for one thread at a time.

#include <optional>
#include <string>
#include <vector>

#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace media {

struct CodeSymbol {
  std::string type;
  std::string data;
};

class CodeReader {
 public:
  enum class Symbology { InterleavedTwoOfFive, Ean13, QRCode, Code128 };

  CodeReader();
  ~CodeReader();
  CodeReader(const CodeReader&) = delete;
  CodeReader& operator=(const CodeReader&) = delete;

  void setSymbologyEnabled(Symbology symbology, bool enabled);
  std::vector<CodeSymbol> decode(const gfx::Image& image, std::optional<gfx::Rect> region = std::nullopt) const;

 private:
  struct Impl;
  Impl* impl_;
};

gfx::Image qrCodeImage(const std::string& text, double module = 4);
gfx::Image ean13Image(const std::string& digits, double module = 2);

}  // namespace media
