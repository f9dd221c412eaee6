// The Weather menu: choosing the location, viewing and editing its data,
// adding a location, composing a new weather file and importing hourly files;
// the location row of the system sheet opens the location dialog too.

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/common/qt_prompts.h"
#include "ui/app/solmon_app.h"
#include "ui/sheets/input_form.h"
#include "ui/weather/chg_view_dlg.h"
#include "ui/weather/import_hourly_dlg.h"
#include "ui/weather/multicity_output_dlg.h"
#include "ui/weather/new_file_dlg.h"
#include "ui/weather/select_wea_dialog.h"

namespace solmon::ui {

void TSOLMONApp::CreateWeatherDialogs() {
  SelectWEADialog = new TSelectWEADialog(s_, prompts_, this);
  SelectWEAFileDlg = new TSelectWEAFileDlg(s_, prompts_, this);
  ChgViewDlg = new TChgViewDlg(s_, prompts_, this);
  CreateNewFile = new TCreateNewFile(s_, prompts_, this);
  MulticityOutputDlg = new TMulticityOutputDlg(s_, prompts_, this);
  ImportHourlyDlg = new TImportHourlyDlg(s_, prompts_, this);
}

void TSOLMONApp::ShowLocationRow() {
  for (int w = 1; w <= 3; ++w)
    if (TInputForm* sheet = Sheet(w)) sheet->RefreshLocation();
}

void TSOLMONApp::SelectLocationClick() {
  if (!CommitActiveEdit()) return;  // a rejected value stops every command
  if (SelectWEADialog->exec() == QDialog::Accepted) ShowLocationRow();
}

void TSOLMONApp::ChangeDataClick() {
  if (!CommitActiveEdit()) return;  // a rejected value stops every command
  ChgViewDlg->AddNew = false;
  ChgViewDlg->SourceFile.clear();
  if (ChgViewDlg->exec() == QDialog::Accepted) ShowLocationRow();
}

void TSOLMONApp::AddDataClick() {
  if (!CommitActiveEdit()) return;  // a rejected value stops every command
  const std::string previousFile = s_.WeatherFileName;
  if (SelectWEAFileDlg->exec() != QDialog::Accepted) return;
  ChgViewDlg->AddNew = true;
  ChgViewDlg->SourceFile = previousFile;
  if (ChgViewDlg->exec() == QDialog::Accepted) {
    ShowLocationRow();
    return;
  }
  // The current location still belongs to the file it came from; an archive
  // later must not write it into the file only chosen for adding.
  s_.WeatherFileName = previousFile;
}

void TSOLMONApp::NewDataFileClick() {
  if (!CommitActiveEdit()) return;  // a rejected value stops every command
  if (CreateNewFile->exec() != QDialog::Accepted) return;
  prompts_.ShowMessageBox(QString("%1 locations were written to %2.")
                              .arg(CreateNewFile->Collection().size())
                              .arg(QDir::toNativeSeparators(CreateNewFile->SavedFile))
                              .toStdString(),
                          1, false);
}

void TSOLMONApp::ImportHourlyClick() {
  if (!CommitActiveEdit()) return;  // a rejected value stops every command
  const QStringList files = prompts_.ChooseOpenFiles(
      "Import Hourly Weather Files",
      "Hourly weather files (*.epw *.EPW *.tmy3 *.TMY3 *.csv *.CSV);;All files (*)");
  if (files.isEmpty()) return;
  ImportHourlyDlg->HourlyFiles = files;
  if (ImportHourlyDlg->exec() != QDialog::Accepted) return;
  QString message = QString("%1 locations were imported into %2, which now holds %3.")
                        .arg(ImportHourlyDlg->Imported)
                        .arg(QString::fromStdString(ImportHourlyDlg->TargetPath))
                        .arg(ImportHourlyDlg->Kept + ImportHourlyDlg->Imported);
  for (const std::string& correction : ImportHourlyDlg->Corrections)
    message += "\n\n" + QString::fromStdString(correction);
  prompts_.ShowMessageBox(message.toStdString(), 1, false);
}

void TSOLMONApp::ReportMultiLocationFile() {
  const QString path = QFileInfo(QString::fromStdString(MulticityOutputDlg->FileName)).absoluteFilePath();
  prompts_.ShowMessageBox(QString("The results for the %1 locations of %2 were written to %3.")
                              .arg(-s_.LocationIndex)
                              .arg(QString::fromStdString(s_.WeatherFileName))
                              .arg(QDir::toNativeSeparators(path))
                              .toStdString(),
                          1, false);
}

}  // namespace solmon::ui
