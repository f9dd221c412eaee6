#pragma once
// A canvas that records what the reports draw, and helpers for the texts
// the reports copy.

#include <string>
#include <vector>

#include "core/report/report_output.h"

namespace solmon::testing {

struct DrawnString {
  int x, y;
  std::string text;  // UTF-8
  TextFaceStyle face;
  int size;
  int stretch = 100;
};

// Every character is 7 units wide at size 12 and proportionally narrower
// at smaller sizes and in a narrower face.
class RecordingCanvas : public ReportCanvas {
 public:
  int TextWidth(const std::string& s) override {
    return static_cast<int>(Characters(s)) * size_ * 7 * stretch_ / (12 * 100);
  }
  void TextOut(int x, int y, const std::string& s) override {
    drawn.push_back({x, y, s, face_, size_, stretch_});
  }
  void SetStretch(int percent) override { stretch_ = percent; }
  void SetFace(TextFaceStyle face) override { face_ = face; }
  int FontSize() const override { return size_; }
  void SetFontSize(int size) override { size_ = size; }
  void FrameRect(int left, int top, int right, int bottom) override {
    frames.push_back({left, top, right, bottom});
  }

  // The width of a drawn string, in its size and face.
  static int WidthOf(const DrawnString& d) {
    return static_cast<int>(Characters(d.text)) * d.size * 7 * d.stretch / (12 * 100);
  }
  const DrawnString* Find(const std::string& text) const {
    for (const auto& d : drawn)
      if (d.text == text) return &d;
    return nullptr;
  }
  std::vector<DrawnString> drawn;
  struct Frame {
    int left, top, right, bottom;
  };
  std::vector<Frame> frames;

 private:
  static std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;  // continuation bytes are no characters
    return n;
  }
  TextFaceStyle face_ = TextFaceStyle::Plain;
  int size_ = 12;
  int stretch_ = 100;
};

// Expected clipboard texts are written with "|" for the tab that ends every
// cell and a line break for the carriage return that ends every line.
inline std::string ClipboardForm(std::string readable) {
  for (char& c : readable) {
    if (c == '|') c = '\t';
    if (c == '\n') c = '\r';
  }
  return readable;
}

inline std::string CopiedText(ReportOutput& out, const ReportRenderer& render) {
  return ReportClipboardText(out, render).value_or("(nothing copied)");
}

}  // namespace solmon::testing
