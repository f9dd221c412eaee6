#pragma once
// The base of every child window of the main window: input sheets, reports
// and the plot window. Closing a child only hides it.

#include <QMdiSubWindow>

namespace solmon::ui {

class ChildHost;

// Window numbers.
constexpr int kSystemWindow = 1;
constexpr int kCollectorWindow = 2;
constexpr int kEconomicsWindow = 3;
constexpr int kThermalWindow = 4;
constexpr int kEconomicWindow = 5;
constexpr int kPlotWindow = 6;
constexpr int kChildWindowSlots = 6;

class TGForm : public QMdiSubWindow {
  Q_OBJECT
 public:
  TGForm(ChildHost& host, int windowNo);

  // The window number.
  int Tag() const { return tag_; }
  ChildHost& Host() const { return host_; }

  void Hide();
  // Shows the window normally and repaints it.
  void Show();
  // Shows it and makes it the active child.
  void BringToFront();

  // Brings the window inside the visible workspace of the main window: moved
  // where it fits there, made smaller only where it cannot. Nothing happens
  // while the main window is not on the screen.
  void KeepInView();
  // The window stands where the program has just put it.
  void MarkPlaced() { placed_ = geometry(); }
  // Nobody has moved or sized the window since the program placed it (moving
  // it into view or snapping its height keeps this).
  bool AsPlaced() const { return !placed_.isNull() && geometry() == placed_; }

  // The size of the area inside the frame and the caption.
  void SetClientSize(int width, int height);
  QSize ClientSize() const;

  // The client height the window takes when no more than `maxClientHeight`
  // fits (a window that sizes itself in steps takes the largest step).
  virtual int ClientHeightWithin(int maxClientHeight) const { return maxClientHeight; }

  virtual void FormActivate() {}
  virtual void FormDeactivate() {}

  // The help topic of the window itself, for F1 where no field has a topic
  // of its own: the input sheets' topic, the plot window's.
  virtual int WindowHelpContext() const { return tag_ == kPlotWindow ? 2300 : tag_ <= kEconomicsWindow ? 2000 : 0; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ChildHost& host_;
  int tag_;
  QRect placed_;
};

}  // namespace solmon::ui
