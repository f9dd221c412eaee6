#pragma once
// The plot window "Plot Window" (window 6): one tab per plot of the project,
// the current plot drawn below the tabs. The user switches, renames and
// deletes plots from their tabs, drags the plot area, its lower right corner
// and its text items, and opens the plot's dialogs by double-click or
// right-click. Copy Window puts the plot on the clipboard as a picture.
// The window keeps its gestures and what it painted to itself: the plots
// change only when a gesture or a dialog really changes one, and the window
// then tells its host.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/model/plot_store.h"
#include "core/plot/plot_geometry.h"
#include "core/report/plot_print.h"
#include "ui/common/child_window.h"
#include "ui/plot/plot_host.h"

class QScrollArea;
class QTabBar;

namespace solmon::ui {

class TPlotForm;

// The drawing area inside the scroll box: the plot in window coordinates.
class TPlotPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPlotPaintBox(TPlotForm* form);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  TPlotForm* form_;
};

class TPlotForm : public TGForm {
  Q_OBJECT
 public:
  explicit TPlotForm(PlotHost& host);

  QTabBar* PlotTabControl = nullptr;
  QScrollArea* ScrollBox = nullptr;
  TPlotPaintBox* PaintBox = nullptr;

  PlotStore& Plots() const { return host_.Plots(); }
  bool HasPlots() const { return Plots().Count() > 0; }
  // The tabs follow the store (after an open, a new plot or a delete).
  void RebuildTabs();
  // A plot the store has just made: its tab, its size, the window in front.
  void ShowNewPlot();
  // Selecting a tab (0-based).
  void PlotTabControlChange(int index);
  // Right-click on a tab: "Information for Plot N" with the title, OK,
  // Cancel, Delete and Copy Data.
  void PlotTabControlMouseDown(int index);

  // Gestures, in window coordinates of the plot.
  void FormMouseDown(TPoint pt, bool rightButton);
  void FormMouseMove(TPoint pt);
  void FormMouseUp(TPoint pt);
  // A double-click (or a right-button press) at pt: the dialog of the text
  // item there, else of the plot.
  void FormDblClick(TPoint pt);
  // The frame a gesture drags (PlotRect or PlotTextRect); none between gestures.
  bool Dragging() const { return gesture_ != PlotGesture::None; }
  const TRect& DragFrame() const { return frame_; }
  // A paint of the current plot: the bounding box of what it drew (its
  // PlotMinMax) sets the scroll range.
  void Painted(const TRect& box) { paintedBox_ = box; }

  // The dialogs of a double-click: "Modify Plot" for the plot's lines and
  // axes, "Specify Text Characteristics" for one of its text items (0-based).
  std::function<void(Plot&)> ModifyPlot;
  std::function<void(Plot&, int)> ModifyText;
  void OpenModifyPlot(Plot& plot);
  void OpenTextDialog(Plot& plot, int item);

  // The current plot as a picture of the client area, drawn for the
  // clipboard, and on the clipboard (Copy Window).
  QImage CopyImage() const;
  void CopyWindow();
  // The current plot's columns on the clipboard as tab-separated text.
  void CopyData();
  // File > Export Plot...: PNG at twice the window's pixels, or SVG; false
  // (message shown) when it cannot be written.
  bool ExportPlot(const QString& path);
  // Prints plot pn (1-based) as an item of a print job, measured as the
  // window draws it.
  void Print(int pn, PlotCanvas& printer, PrintJobHooks& job, const PlotPrintSetup& setup);

  // Window pixels of the plot per logical pixel of the screen.
  double Scale() const;
  // The scroll range after a paint.
  void FitPaintBox();

 private:
  void Changed() { host_.PlotsChanged(); }
  void DisposeCurrentPlot();
  void SetCursorFor(TPoint pt);
  // What the release at pt does with the plot.
  void EndGesture(Plot& plot, PlotGesture gesture, TPoint pt);

  PlotHost& host_;
  // The gesture under way: where it started (HoldDownX, HoldDownY), the
  // pointer's last place (DownX, DownY), the frame it drags and the text
  // item it moves (SelectedTextNo).
  PlotGesture gesture_ = PlotGesture::None;
  TPoint down_, holdDown_;
  TRect frame_;
  int selectedText_ = -1;
  TRect paintedBox_;
};

}  // namespace solmon::ui
