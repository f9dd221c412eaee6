#pragma once
// What the shared report output needs from a print job while it prints:
// the page metrics and the line counter that breaks pages. The print job of
// the desktop program implements it.

namespace solmon {

class PrintJobHooks {
 public:
  virtual ~PrintJobHooks() = default;
  // Counts n lines; starts a new page when the page is full.
  virtual void AdvanceLines(int n) = 0;
  // The current line on the page (1-based); a line's y is PrintLineNo x PrintLineHeight.
  virtual int PrintLineNo() const = 0;
  virtual int PrintLineHeight() const = 0;
  // Average character width of the normal printer font.
  virtual int PrintCharWidth() const = 0;
  // Left margin of the page in dots, added to every report column.
  virtual int PageLeftMargin() const = 0;
  // The right end of the printable width in dots (the page width less the
  // right margin); 0 when not known.
  virtual int PrintableRight() const { return 0; }
  // Pages begun so far: a change tells a table that it goes on on a new page.
  virtual int PageCount() const { return 1; }
  // Starts a new page now when the next n lines would not all fit on this
  // one, so that they stay together.
  virtual void KeepTogether(int) {}
};

}  // namespace solmon
