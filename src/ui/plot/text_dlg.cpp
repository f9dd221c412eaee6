/*
 * Edits one text item of a plot and is reused across runs. Run points it at a plot and a 1-based
 * item number, fills the controls and shows it modally; the returned outcome says whether the item
 * was applied, deleted or left alone. FormActivate, OKBtnClick and DeleteClick each check that the
 * number is within the plot's texts and do nothing otherwise. OK turns the controls into TextBoxes
 * for ApplyTextBoxes; a rejected value keeps the dialog open with Size selected.
 */
#include "ui/plot/text_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/plot/plot_edit.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/single_byte_qt.h"
#include "ui/plot/sample_boxes.h"
#include "ui/render/painter_plot_canvas.h"

namespace solmon::ui {

TTextDlg::TTextDlg(QtPrompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
  setModal(true);
  setWindowTitle("Specify Text Characteristics");
  TextEdit = new QLineEdit(this);
  TextEdit->setObjectName("TextEdit");
  TextEdit->setMaxLength(80);
  TextEdit->setMinimumWidth(300);
  SFontBox = new QComboBox(this);
  // A font's position in this list is the fontNo stored in the item.
  SFontBox->addItems({"MS LineDraw", "Arial", "Times New Roman", "Courier New", "Symbol", "Century SchoolBk",
                      "Bookman Old Style", "System"});
  SizeV = new QLineEdit(this);
  SizeV->setObjectName("SizeV");
  SizeV->setMaximumWidth(60);
  ColorBox = new QComboBox(this);
  // Colour index equals the item's colorNo.
  FillColorBox(ColorBox);
  HorizontalB = new QRadioButton("Horizontal", this);
  VerticalB = new QRadioButton("Vertical", this);
  VerticalB->setObjectName("VerticalB");
  auto* orientation = new QButtonGroup(this);
  orientation->addButton(HorizontalB);
  orientation->addButton(VerticalB);
  BoldBox = new QCheckBox("Bold", this);
  BoldBox->setObjectName("BoldBox");
  ItalicBox = new QCheckBox("Italic", this);
  ItalicBox->setObjectName("ItalicBox");
  UnderlineBox = new QCheckBox("Underline", this);
  OpaqueBox = new QCheckBox("Opaque background", this);
  FrameBox = new QCheckBox("Frame text", this);
  // The box is hidden but still filled and read, so an item's frame setting survives OK unchanged.
  FrameBox->hide();
  const DialogButtons buttons = MakeDialogButtons(this, "Delete");
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  Delete = buttons.left;
  Delete->setObjectName("Delete");

  auto* g = new QGridLayout;
  g->addWidget(new QLabel("Text", this), 0, 0);
  g->addWidget(TextEdit, 0, 1, 1, 3);
  g->addWidget(new QLabel("Font", this), 1, 0);
  g->addWidget(SFontBox, 1, 1);
  g->addWidget(new QLabel("Size", this), 1, 2);
  g->addWidget(SizeV, 1, 3);
  g->addWidget(new QLabel("Color", this), 2, 0);
  g->addWidget(ColorBox, 2, 1);
  g->addWidget(HorizontalB, 3, 0);
  g->addWidget(VerticalB, 3, 1);
  g->addWidget(BoldBox, 4, 0);
  g->addWidget(ItalicBox, 4, 1);
  g->addWidget(UnderlineBox, 4, 2);
  g->addWidget(OpaqueBox, 5, 0, 1, 2);
  g->addWidget(FrameBox, 5, 2, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(buttons.row);

  connect(OKBtn, &QPushButton::clicked, this, &TTextDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(Delete, &QPushButton::clicked, this, &TTextDlg::DeleteClick);
}

TTextDlg::Outcome TTextDlg::Run(Plot& plot, int textNo) {
  plot_ = &plot;
  textNo_ = textNo;
  // Reset so that closing the window by any means other than OK or Delete reports Cancelled.
  outcome_ = Cancelled;
  FormActivate();
  exec();
  // Cleared after exec so the dialog keeps no pointer into the plot between runs.
  plot_ = nullptr;
  return outcome_;
}

void TTextDlg::FormActivate() {
  // An out-of-range number leaves the controls showing what they held before.
  if (!plot_ || textNo_ < 1 || textNo_ > static_cast<int>(plot_->Texts.size())) return;
  const TextBoxes b = TextBoxesOf(plot_->Texts[static_cast<std::size_t>(textNo_ - 1)]);
  // The stored single-byte text is converted for display; OK converts it back with ToSingleByte.
  TextEdit->setText(FromSingleByte(b.text));
  ColorBox->setCurrentIndex(b.colorNo);
  SizeV->setText(QString::fromStdString(b.size));
  SFontBox->setCurrentIndex(b.fontNo);
  UnderlineBox->setChecked(b.underline);
  ItalicBox->setChecked(b.italic);
  BoldBox->setChecked(b.bold);
  OpaqueBox->setChecked(b.opaque);
  FrameBox->setChecked(b.frame);
  (b.vertical ? VerticalB : HorizontalB)->setChecked(true);
  TextEdit->setFocus();
}

void TTextDlg::OKBtnClick() {
  if (!plot_ || textNo_ < 1 || textNo_ > static_cast<int>(plot_->Texts.size())) return;
  TextBoxes b;
  b.text = ToSingleByte(TextEdit->text());
  b.fontNo = SFontBox->currentIndex();
  b.size = SizeV->text().toStdString();
  b.colorNo = ColorBox->currentIndex();
  b.vertical = VerticalB->isChecked();
  b.bold = BoldBox->isChecked();
  b.italic = ItalicBox->isChecked();
  b.underline = UnderlineBox->isChecked();
  b.opaque = OpaqueBox->isChecked();
  b.frame = FrameBox->isChecked();
  // On failure, focus and selection go to the Size field.
  if (!ApplyTextBoxes(plot_->Texts[static_cast<std::size_t>(textNo_ - 1)], b)) {
    SizeV->setFocus();
    SizeV->selectAll();
    prompts_.Beep();
    return;
  }
  outcome_ = Applied;
  accept();
}

void TTextDlg::DeleteClick() {
  if (!plot_ || textNo_ < 1 || textNo_ > static_cast<int>(plot_->Texts.size())) return;
  // Erasing shifts later items down by one, so item textNo + 1 becomes textNo.
  plot_->Texts.erase(plot_->Texts.begin() + (textNo_ - 1));
  outcome_ = Deleted;
  accept();
}

}  // namespace solmon::ui
