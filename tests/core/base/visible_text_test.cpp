#include "core/base/visible_text.h"

#include <gtest/gtest.h>

namespace solmon {
namespace {

struct TextCase {
  const char* label;
  std::string text, visible, spaced;
  bool control;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }

class ControlCharacters : public ::testing::TestWithParam<TextCase> {};

TEST_P(ControlCharacters, AreEscapedForShowingAndSpacedForStoring) {
  const TextCase& c = GetParam();
  EXPECT_EQ(VisibleText(c.text), c.visible);
  EXPECT_EQ(ControlsAsSpaces(c.text), c.spaced);
  EXPECT_EQ(HasControlCharacter(c.text), c.control);
  EXPECT_FALSE(HasControlCharacter(VisibleText(c.text)));
  EXPECT_FALSE(HasControlCharacter(ControlsAsSpaces(c.text)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlCharacters,
    ::testing::Values(
        TextCase{"plain", "MADISON WI", "MADISON WI", "MADISON WI", false},
        TextCase{"UTF-8 letters", "Z\xc3\xbcrich \xe2\x82\xac", "Z\xc3\xbcrich \xe2\x82\xac",
                 "Z\xc3\xbcrich \xe2\x82\xac", false},
        // Single-byte text within: shown as the letter it is, in UTF-8.
        TextCase{"eight-bit letters", "M\xdcNCHEN", "M\xc3\x9cNCHEN", "M\xdcNCHEN", false},
        // Retitles the terminal window, then clears the screen.
        TextCase{"terminal escapes", "A\x1b]0;x\x07\x1b[2J", "A\\x1b]0;x\\x07\\x1b[2J", "A ]0;x  [2J", true},
        TextCase{"tab and line ends", "A\tB\r\nC\x7f", "A\\x09B\\x0d\\x0aC\\x7f", "A B  C ", true},
        TextCase{"C1 in UTF-8", "A\xc2\x9b" "2J", "A\\xc2\\x9b2J", "A 2J", true},
        TextCase{"C1 as a byte", "A\x9b" "2J", "A\\x9b2J", "A 2J", true},
        TextCase{"cut UTF-8", "A\xc3", "A\xc3\x83", "A\xc3", false}));

TEST(VisibleName, ShowsASingleByteNameInUtf8WithItsControlsEscaped) {
  EXPECT_EQ(VisibleName("Z\xdcRICH"), "Z\xc3\x9cRICH");
  EXPECT_EQ(VisibleName("\x80 \x8aIBENIK"), "\xe2\x82\xac \xc5\xa0IBENIK");  // the euro sign, Š
  EXPECT_EQ(VisibleName("A\x1b[2J"), "A\\x1b[2J");
  // A byte the code page leaves undefined is a C1 control: escaped.
  EXPECT_EQ(VisibleName("A\x81"), "A\\xc2\\x81");
}

}  // namespace
}  // namespace solmon
