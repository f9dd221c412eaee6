#pragma once
// What an input sheet asks of the main window beyond any child window: the
// tick count of the one-second rule, the monthly values dialog, the field
// that has the focus, and the location dialog its location row opens.

#include <cstdint>

#include "ui/common/child_host.h"

namespace solmon::ui {

class TMonthlyDlg;
class TMyEdit;

class SheetHost : public virtual ChildHost {
 public:
  // Milliseconds, for the one-second rule after a rejected value.
  virtual std::uint32_t TickCount() const = 0;
  virtual TMonthlyDlg& MonthlyDialog() = 0;
  // A value field took the focus (nullptr: a choice box did).
  virtual void SetActiveEdit(TMyEdit* edit) = 0;
  // A click in the system sheet's location row.
  virtual void ChooseLocation() = 0;
};

}  // namespace solmon::ui
