/*
 * Report windows for thermal or economic results. A paint box inside a scroll area paints the
 * report through a PainterCanvas. PainterCanvas scales design pixels by the screen scale and
 * resizes the box to the report's extent. The window tag picks which report Render produces.
 * Painting, clipboard text and printing all run the same Render on the host's shared ReportOutput.
 * FormActivate sets that output's screen font metrics, and it sets the help topic used by F1.
 */
#include "ui/report/output_form.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>

#include "core/model/project_state.h"
#include "core/report/economic_report.h"
#include "core/report/thermal_report.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/common/child_host.h"
#include "ui/render/painter_canvas.h"
#include "ui/common/single_byte_qt.h"

namespace solmon::ui {

TReportPaintBox::TReportPaintBox(TOutputForm* form) : form_(form) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void TReportPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Each paint goes straight to the form, which owns the report logic.
  form_->PaintBox1Paint(painter);
}

namespace {

QString BaseCaption(int w) {
  // Any tag other than the thermal window is captioned as economics.
  return w == kThermalWindow ? "Thermal Output" : "Economics Output";
}

}  // namespace

TOutputForm::TOutputForm(ChildHost& host, int w) : TGForm(host, w) {
  setWindowTitle(BaseCaption(Tag()));
  ScrollBox1 = new QScrollArea;
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setBackgroundRole(QPalette::Base);
  PaintBox1 = new TReportPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // This is an initial size; the first paint resizes the box to the report's extent.
  PaintBox1->resize(Px(560), Px(330));
  ScrollBox1->setWidget(PaintBox1);
  setWidget(ScrollBox1);
}

void TOutputForm::ShowLocation(const std::string& locationName) {
  const QString name = FromSingleByte(locationName).trimmed();
  // An empty or all-space name leaves the bare caption. Otherwise the name follows an en dash.
  setWindowTitle(name.isEmpty() ? BaseCaption(Tag())
                                : BaseCaption(Tag()) + QStringLiteral(" \u2013 ") + name);
}

void TOutputForm::Render(ReportOutput& out) {
  if (Tag() == kThermalWindow)
    DisplayThermal(Host().State(), out);
  else
    DisplayEcon(Host().State(), out);
}

void TOutputForm::PaintBox1Paint(QPainter& painter) {
  const double scale = ScreenScale();
  PainterCanvas canvas(&painter, scale);
  ReportOutput& out = Host().Output();
  // PaintReport returns the extent in design pixels; it is scaled to device pixels just below.
  const ReportExtent extent = PaintReport(out, canvas, [this](ReportOutput& o) { Render(o); });
  out.Canvas = nullptr;  // the canvas lives only for this paint
  // The scroll ranges reach 25 beyond the last line and the widest text.
  const QSize wanted(static_cast<int>(extent.width * scale), static_cast<int>(extent.height * scale));
  // The box is resized only when its size differs, which sets the scroll ranges to the report.
  if (PaintBox1->size() != wanted) PaintBox1->resize(wanted);
}

void TOutputForm::FormActivate() {
  ReportOutput& out = Host().Output();
  // These are the font's unscaled metrics, in design pixels, since the canvas scales the painter
  // instead.
  const QFontMetrics metrics(PainterCanvas::ReportFont());
  out.ScreenFontHeight = PainterCanvas::ReportFont().pixelSize();
  out.ScreenGWidth = metrics.horizontalAdvance('g');
  // The thermal topic is 2100 plus the sheet kind at index 1, so it follows that setting.
  // Economics always uses 2200.
  HelpContext = Tag() == kThermalWindow ? 2100 + Host().State().SheetKind[1] : 2200;
}

std::optional<std::string> TOutputForm::CopyText() {
  return ReportClipboardText(Host().Output(), [this](ReportOutput& o) { Render(o); });
}

void TOutputForm::Print(ReportCanvas& printerCanvas, PrintJobHooks& job) {
  PrintReport(Host().Output(), printerCanvas, job, [this](ReportOutput& o) { Render(o); });
}

void TOutputForm::CopyWindow() {
  const std::optional<std::string> text = CopyText();
  // With nothing to copy the window beeps and leaves the clipboard unchanged.
  if (!text) {
    Host().Prompts().Beep();
    return;
  }
  QGuiApplication::clipboard()->setText(FromSingleByte(*text));
}

void TOutputForm::keyPressEvent(QKeyEvent* e) {
  // F1 is caught here so it opens this report's topic before the base form sees the key.
  if (e->key() == Qt::Key_F1) {
    Host().ShowHelpTopic(HelpContext);
    return;
  }
  TGForm::keyPressEvent(e);
}

}  // namespace solmon::ui
