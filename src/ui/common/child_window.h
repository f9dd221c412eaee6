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

  bool IsVisible = false;

  // The window number.
  int Tag() const { return tag_; }
  ChildHost& Host() const { return host_; }

  void Hide();
  // Shows the window normally and repaints it.
  void Show();
  void FormHide() {
    if (IsVisible) Hide();
  }
  void FormShow() {
    if (!IsVisible) Show();
  }
  // Shows it and makes it the active child.
  void BringToFront();

  // The size of the area inside the frame and the caption.
  void SetClientSize(int width, int height);
  QSize ClientSize() const;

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
};

}  // namespace solmon::ui
