#include "core/base/single_byte_text.h"

#include <gtest/gtest.h>

#include "core/base/visible_text.h"

namespace solmon {
namespace {

TEST(SingleByteText, EveryByteGoesToUtf8AndBack) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = SingleByteToUtf8(all);
  EXPECT_EQ(Utf8ToSingleByte(utf8), all);
  // Valid UTF-8 throughout: showing it changes nothing but the controls.
  EXPECT_FALSE(HasControlCharacter(ControlsAsSpaces(utf8)));
}

struct Conversion {
  const char* label;
  std::string singleByte, utf8;
};

TEST(SingleByteText, ConvertsTheLettersOfTheCodePage) {
  const Conversion cases[] = {
      {"ASCII", "MADISON WI", "MADISON WI"},
      {"Latin-1 letters", "Z\xfcrich S\xe3o Paulo", "Z\xc3\xbcrich S\xc3\xa3o Paulo"},
      {"0x80..0x9F", "\x80\x8a\x8e\x9f\x93", "\xe2\x82\xac\xc5\xa0\xc5\xbd\xc5\xb8\xe2\x80\x9c"},
  };
  for (const Conversion& c : cases) {
    EXPECT_EQ(SingleByteToUtf8(c.singleByte), c.utf8) << c.label;
    EXPECT_EQ(Utf8ToSingleByte(c.utf8), c.singleByte) << c.label;
  }
}

TEST(SingleByteText, ACharacterTheCodePageCannotHoldIsReplaced) {
  EXPECT_EQ(Utf8ToSingleByte("\xc5\x81\xc3\xb3\x64\xc5\xba"), "?\xf3" "d?");  // Łódź
  EXPECT_EQ(Utf8ToSingleByte("\xe6\x9d\xb1\xe4\xba\xac", '_'), "__");      // two CJK characters
  EXPECT_EQ(Utf8ToSingleByte("\xf0\x9f\x98\x80"), "?");                     // beyond the BMP
  // A byte that is no UTF-8 stays: the text was single-byte already.
  EXPECT_EQ(Utf8ToSingleByte("M\xdcNCHEN"), "M\xdcNCHEN");
}

TEST(SingleByteText, CapitalsCoverTheAccentedLetters) {
  EXPECT_EQ(SingleByteUpperCase("z\xfcrich \x9a\x9c\x9e\xff \xdf \xf7"), "Z\xdcRICH \x8a\x8c\x8e\x9f \xdf \xf7");
}

}  // namespace
}  // namespace solmon
