/*
 * A plot window showing the plots of Plots() as tabs over one scrolling paint box. TPlotPaintBox
 * draws the current plot through DisplayPlot at the screen scale and passes mouse events to the
 * form in unscaled plot coordinates. The form runs drag gestures (move plot, resize, move text)
 * through gesture_, down_, holdDown_ and frame_, applies them on release and marks a change only
 * when the plot differs. Double and right clicks open the text or Modify Plot dialog through the
 * ModifyText and ModifyPlot callbacks, and a right click on a tab opens a dialog to rename, delete
 * or copy data.
 */
#include "ui/plot/plot_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <span>

#include "core/base/safe_file.h"
#include "core/plot/plot_data.h"
#include "core/plot/plot_display.h"
#include "core/plot/plot_make.h"
#include "ui/common/child_host.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/plot/mod_plot_dlg.h"
#include "ui/plot/tab_info_dlg.h"
#include "ui/plot/text_dlg.h"
#include "ui/render/painter_plot_canvas.h"
#include "ui/render/plot_export.h"
#include "ui/common/single_byte_qt.h"

namespace solmon::ui {

namespace {

// PNG exports carry twice the window's pixels, for print-quality reports.
constexpr int kExportScale = 2;

// The plot area from H0 to HMax across and VMax to V0 down, the frame a move or resize starts
// from.
TRect AreaOf(const TPlotWInfo& p) { return {p.H0, p.VMax, p.HMax, p.V0}; }

void Offset(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

Qt::CursorShape CursorShapeOf(PlotCursor c) {
  switch (c) {
    case PlotCursor::Cross: return Qt::CrossCursor;
    case PlotCursor::SizeAll: return Qt::SizeAllCursor;
    case PlotCursor::ResizeDiagonal: return Qt::SizeFDiagCursor;
    case PlotCursor::Drag: return Qt::ClosedHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// The tab bar's right button names a tab before it is selected.
class TabRightClick : public QObject {
 public:
  TabRightClick(QTabBar* bar, TPlotForm* form) : QObject(bar), bar_(bar), form_(form) {}
  // On a right press over a tab it makes that tab current and opens its dialog through
  // PlotTabControlMouseDown; any right press is swallowed, even off the tabs, and all other events
  // pass on.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress) return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::RightButton) return false;
    const int index = bar_->tabAt(m->position().toPoint());
    if (index >= 0) form_->PlotTabControlMouseDown(index);
    return true;
  }

 private:
  QTabBar* bar_;
  TPlotForm* form_;
};

}  // namespace

// ---- TPlotPaintBox --------------------------------------------------------

TPlotPaintBox::TPlotPaintBox(TPlotForm* form) : form_(form) {
  setMouseTracking(true);
  setAutoFillBackground(true);
}

namespace {

// Dividing by the scale and flooring maps widget pixels back to the plot units DisplayPlot draws
// in; at scale 1.5 a press at x 100 gives 66.
TPoint PlotPoint(const QMouseEvent* e, double scale) {
  const QPointF p = e->position() / scale;
  return {static_cast<std::int32_t>(std::floor(p.x())), static_cast<std::int32_t>(std::floor(p.y()))};
}

}  // namespace

void TPlotPaintBox::paintEvent(QPaintEvent*) {
  // With no current plot nothing is drawn; otherwise the box DisplayPlot reports is handed to
  // Painted for FitPaintBox.
  Plot* plot = form_->Plots().MPtr();
  if (!plot) return;
  QPainter painter(this);
  painter.scale(form_->Scale(), form_->Scale());
  PainterPlotCanvas canvas(&painter);
  form_->Painted(DisplayPlot(*plot, canvas).box);
  if (form_->Dragging()) {
    // The rubber band of a gesture: drawn over the plot, gone with the next paint.
    const TRect& f = form_->DragFrame();
    QPen pen(Qt::black, 0, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(f.Left + 0.5, f.Top + 0.5, f.Right - f.Left, f.Bottom - f.Top));
  }
  // Resizing the paint box inside paintEvent is deferred to the event loop; FitPaintBox changes
  // the minimum size only when it differs, so the repaint it causes does not resize again.
  QTimer::singleShot(0, form_, [form = form_] { form->FitPaintBox(); });
}

void TPlotPaintBox::mousePressEvent(QMouseEvent* e) {
  // Both buttons reach FormMouseDown, while release and double click pass on the left button only.
  form_->FormMouseDown(PlotPoint(e, form_->Scale()), e->button() == Qt::RightButton);
}

void TPlotPaintBox::mouseMoveEvent(QMouseEvent* e) { form_->FormMouseMove(PlotPoint(e, form_->Scale())); }

void TPlotPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) form_->FormMouseUp(PlotPoint(e, form_->Scale()));
}

void TPlotPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) form_->FormDblClick(PlotPoint(e, form_->Scale()));
}

// ---- TPlotForm -------------------------------------------------------------

TPlotForm::TPlotForm(PlotHost& host) : TGForm(host, kPlotWindow), host_(host) {
  setWindowTitle("Plot Window");
  auto* body = new QWidget;
  PlotTabControl = new QTabBar(body);
  PlotTabControl->setExpanding(false);
  PlotTabControl->installEventFilter(new TabRightClick(PlotTabControl, this));
  ScrollBox = new QScrollArea(body);
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setWidgetResizable(true);
  PaintBox = new TPlotPaintBox(this);
  ScrollBox->setWidget(PaintBox);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PlotTabControl);
  layout->addWidget(ScrollBox, 1);
  setWidget(body);
  connect(PlotTabControl, &QTabBar::currentChanged, this, &TPlotForm::PlotTabControlChange);
  SetClientSize(Px(600), Px(410) + PlotTabControl->sizeHint().height());
  // FormDblClick checks each callback before calling it, so either may be left empty.
  ModifyPlot = [this](Plot& plot) { OpenModifyPlot(plot); };
  ModifyText = [this](Plot& plot, int item) { OpenTextDialog(plot, item); };
}

void TPlotForm::OpenModifyPlot(Plot& plot) {
  TModPlot dialog(Host().Prompts(), this);
  // The copy taken before the dialog lets Applied mark a change only when the plot really differs.
  const Plot before = plot;
  switch (dialog.Run(plot, windowTitle())) {
    case TModPlot::Applied:
      if (!(plot == before)) Changed();  // OK on what was shown changes nothing
      break;
    case TModPlot::LineDeleted: Changed(); break;
    case TModPlot::OnlyLineDeleted: DisposeCurrentPlot(); break;  // its last line takes the plot
    default: break;
  }
  PaintBox->update();
}

void TPlotForm::OpenTextDialog(Plot& plot, int item) {
  TTextDlg dialog(Host().Prompts(), this);
  // item is 0-based here and TTextDlg takes it 1-based.
  if (dialog.Run(plot, item + 1) != TTextDlg::Cancelled) Changed();
  PaintBox->update();
}

double TPlotForm::Scale() const { return ScreenScale(); }

void TPlotForm::DisposeCurrentPlot() {
  // The tabs are rebuilt so the bar matches Plots() again, and the window hides when no plot
  // remains.
  Plots().DisposePlot();
  RebuildTabs();
  Changed();
  if (!HasPlots()) Hide();  // the window goes with its last plot
}

void TPlotForm::RebuildTabs() {
  // Signals are blocked so removing and re-adding tabs does not run PlotTabControlChange and move
  // the current plot; the current tab is then set from the 1-based CurrentPlot.
  const QSignalBlocker block(PlotTabControl);
  while (PlotTabControl->count() > 0) PlotTabControl->removeTab(0);
  for (const Plot& p : Plots().PlotList()) PlotTabControl->addTab(FromSingleByte(p.Info.Title.Text()));
  PlotTabControl->setCurrentIndex(Plots().CurrentPlot() - 1);
  // A hidden tab bar does not tell its layout that its height changed.
  PlotTabControl->updateGeometry();
  // A drag in progress is dropped, as the plot it acted on may be gone.
  gesture_ = PlotGesture::None;
  PaintBox->update();
}

void TPlotForm::ShowNewPlot() {
  RebuildTabs();
  if (const Plot* plot = Plots().MPtr()) {
    // The window takes the new plot's own client size plus the tab bar's height.
    const PlotClientSize size = NewPlotClientSize(plot->Info);
    SetClientSize(Px(size.width), Px(size.height) + PlotTabControl->sizeHint().height());
  }
  BringToFront();
}

void TPlotForm::PlotTabControlChange(int index) {
  // The tab index is 0-based and SetCurrentPlot takes it 1-based; switching plots drops any
  // gesture.
  if (index < 0 || index >= Plots().Count()) return;
  Plots().SetCurrentPlot(index + 1);
  gesture_ = PlotGesture::None;
  PaintBox->update();
}

void TPlotForm::PlotTabControlMouseDown(int index) {
  if (index < 0 || index >= Plots().Count()) return;
  // Making the clicked tab current first lets Renamed, Deleted and DataCopied act on it through
  // MPtr and DisposeCurrentPlot.
  PlotTabControl->setCurrentIndex(index);
  PlotTabControlChange(index);
  TTabInfoDlg dialog(index + 1, PlotTabControl->tabText(index), this);
  dialog.exec();
  switch (dialog.Outcome()) {
    case TTabInfoDlg::Renamed: {
      const std::string title = ToSingleByte(dialog.Title());
      Plots().MPtr()->Info.Title.SetText(title);
      // The tab shows the title as stored after SetText, not the text typed, so the two never
      // differ.
      PlotTabControl->setTabText(index, FromSingleByte(Plots().MPtr()->Info.Title.Text()));
      Changed();
      break;
    }
    case TTabInfoDlg::Deleted: DisposeCurrentPlot(); break;
    case TTabInfoDlg::DataCopied: CopyData(); break;
    default: break;
  }
}

void TPlotForm::FormMouseDown(TPoint pt, bool rightButton) {
  Plot* plot = Plots().MPtr();
  if (!plot) return;
  // A right press acts as a double click. Otherwise down_ follows the pointer during a move while
  // holdDown_ keeps where the press began, and frame_ starts as the chosen text's rect for
  // MoveText, else as the plot area.
  if (rightButton) return FormDblClick(pt);
  selectedText_ = InTextRect(plot, pt);
  gesture_ = GestureAt(*plot, pt);
  down_ = holdDown_ = pt;
  frame_ = gesture_ == PlotGesture::MoveText ? plot->Texts[static_cast<std::size_t>(selectedText_)].theRect
                                             : AreaOf(plot->Info);
  SetCursorFor(pt);
  PaintBox->update();
}

void TPlotForm::FormMouseMove(TPoint pt) {
  Plot* plot = Plots().MPtr();
  if (!plot) return;
  SetCursorFor(pt);
  if (gesture_ == PlotGesture::None) return;
  // Resize sets the frame's bottom-right from DraggedCorner measured from the press; moves shift
  // the frame by the step since the last move, so going from (10,10) to (14,12) offsets it by
  // (4,2).
  if (gesture_ == PlotGesture::Resize) {
    const TPoint corner = DraggedCorner(plot->Info, holdDown_, pt);
    frame_.Right = corner.X;
    frame_.Bottom = corner.Y;
  } else {
    Offset(frame_, pt.X - down_.X, pt.Y - down_.Y);
  }
  down_ = pt;
  PaintBox->update();
}

void TPlotForm::FormMouseUp(TPoint pt) {
  Plot* plot = Plots().MPtr();
  if (!plot || gesture_ == PlotGesture::None) return;
  FormMouseMove(pt);  // the frame where the button came up
  // The gesture is cleared before it is applied, so the following cursor update and repaint see no
  // gesture.
  const PlotGesture gesture = gesture_;
  gesture_ = PlotGesture::None;
  const Plot before = *plot;
  EndGesture(*plot, gesture, pt);
  if (!(*plot == before)) Changed();  // a gesture that ends where it began changes nothing
  SetCursorFor(pt);
  PaintBox->update();
}

// A plot move uses the total offset since the press, not frame_; a resize is skipped when the
// pointer came up where it went down; a text move takes frame_ as it stands.
void TPlotForm::EndGesture(Plot& plot, PlotGesture gesture, TPoint pt) {
  switch (gesture) {
    case PlotGesture::MovePlot: MovePlot(plot, pt.X - holdDown_.X, pt.Y - holdDown_.Y); break;
    case PlotGesture::Resize:
      if (!(pt == holdDown_)) {
        const TPoint corner = DraggedCorner(plot.Info, holdDown_, pt);
        ResizePlot(plot, corner.X, corner.Y);
      }
      break;
    case PlotGesture::MoveText: plot.Texts[static_cast<std::size_t>(selectedText_)].theRect = frame_; break;
    default: break;
  }
}

void TPlotForm::FormDblClick(TPoint pt) {
  // Any gesture is dropped; a double click on a text item opens that item's dialog, anywhere else
  // Modify Plot.
  gesture_ = PlotGesture::None;
  Plot* plot = Plots().MPtr();
  if (!plot) return;
  const int item = InTextRect(plot, pt);
  if (item >= 0) {
    if (ModifyText) ModifyText(*plot, item);
  } else if (ModifyPlot) {
    ModifyPlot(*plot);
  }
  PaintBox->update();
}

void TPlotForm::SetCursorFor(TPoint pt) {
  const Plot* plot = Plots().MPtr();
  const PlotCursor c = plot ? CursorAt(*plot, pt, gesture_) : PlotCursor::Arrow;
  PaintBox->setCursor(CursorShapeOf(c));
}

void TPlotForm::FitPaintBox() {
  const Plot* plot = Plots().MPtr();
  if (!plot) return;
  // The minimum size follows the scroll range of the last painted box in scaled pixels, so the
  // scroll area shows scroll bars once the plot outgrows the viewport.
  const PlotExtent range = PlotScrollRange(paintedBox_);
  const QSize wanted(static_cast<int>(range.width * Scale()), static_cast<int>(range.height * Scale()));
  if (PaintBox->minimumSize() != wanted) PaintBox->setMinimumSize(wanted);
}


// The client area from the plot's origin, drawn for the clipboard: curves
// and symbols not cut at the plot area, every Y label drawn.
QImage TPlotForm::CopyImage() const {
  Plot* plot = Plots().MPtr();
  if (!plot) return {};
  const QSize client = ScrollBox->viewport()->size();
  const qreal ratio = PaintBox->devicePixelRatioF();
  // The image is the viewport's size at the device pixel ratio, so with ratio 2 a 600 by 400
  // viewport gives a 1200 by 800 image.
  QImage image(client * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(Scale(), Scale());
  PainterPlotCanvas canvas(&painter);
  PlotPaint paint;
  paint.target = PlotPaintTarget::Clipboard;
  DisplayPlot(*plot, canvas, paint);
  return image;
}

void TPlotForm::CopyWindow() {
  const QImage image = CopyImage();
  if (image.isNull()) return;
  QGuiApplication::clipboard()->setImage(image);
  PaintBox->update();  // the window shows its own paint again
}

void TPlotForm::CopyData() {
  if (const Plot* plot = Plots().MPtr())
    QGuiApplication::clipboard()->setText(FromSingleByte(PlotDataText(*plot)));
}

bool TPlotForm::ExportPlot(const QString& path) {
  Plot* plot = Plots().MPtr();
  if (!plot) return false;
  const std::string name = path.toStdString();
  // The format is chosen from the file name; any other extension gives a message and writes no
  // file.
  const auto format = PlotImageFormatOf(name);
  if (!format) {
    Host().Prompts().ShowMessageBox("A plot is exported as a .png or .svg file: " + name, 0, true);
    return false;
  }
  const QByteArray bytes = PlotImageBytes(*plot, *format, kExportScale);
  try {
    // An exception from ReplaceFile becomes a message box and a false result.
    ReplaceFile(name, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())));
  } catch (const std::exception& e) {
    Host().Prompts().ShowMessageBox(e.what(), 0, true);
    return false;
  }
  PaintBox->update();  // the export placed any text item not yet drawn
  return true;
}

void TPlotForm::Print(int pn, PlotCanvas& printer, PrintJobHooks& job, const PlotPrintSetup& setup) {
  // pn is 1-based, and outside 1 to Count nothing is printed. The client size is passed in
  // unscaled plot units by dividing the viewport by the screen scale.
  if (pn < 1 || pn > Plots().Count()) return;
  Plot& plot = Plots().PlotList()[static_cast<std::size_t>(pn - 1)];
  PlotPrintSetup s = setup;
  const QSize client = ScrollBox->viewport()->size();
  s.clientWidth = static_cast<int>(client.width() / Scale());
  s.clientHeight = static_cast<int>(client.height() / Scale());
  // Measured here: a plot not shown since it was opened has not been painted.
  PrintPlot(plot, MeasurePlot(plot), printer, job, s);
  PaintBox->update();
}

}  // namespace solmon::ui
