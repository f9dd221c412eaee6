#pragma once
// The main window "Solmon": holds every other window as a child, carries
// the menus, opens and saves projects, keeps the recent-file list and
// creates and destroys the input sheets as kinds change.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/model/project_state.h"
#include "core/model/window_hooks.h"
#include "core/report/report_output.h"
#include "ui/app/menu_table.h"
#include "ui/common/app_paths.h"
#include "ui/common/child_window.h"
#include "ui/plot/plot_host.h"
#include "ui/sheets/sheet_host.h"

class QMdiArea;
class QAction;

namespace solmon::ui {

namespace testing {
class MainWindowProbe;
}

class QtPrompts;
class TInputForm;
class TMyEdit;
class TMonthlyDlg;
class TOutputForm;
class TSelectWEADialog;
class TSelectWEAFileDlg;
class TChgViewDlg;
class TCreateNewFile;
class TMulticityOutputDlg;
class TImportHourlyDlg;
class TPlotForm;
class TPlotMonthlyDlg;
class TPrintDlg;
class PrintHost;
class THelpWindow;

inline constexpr const char* kDefaultsFile = "Defaults.SMN";
inline constexpr const char* kRecentListFile = "SOLMON.FNL";
inline constexpr const char* kHelpFile = "SOLMON.html";
inline constexpr const char* kManualFile = "SOLMON_MANUAL.PDF";
inline constexpr const char* kManualHtmlFile = "SOLMON_MANUAL.html";
constexpr int kMaxRecentFiles = 9;

class TSOLMONApp : public QMainWindow, public WindowHooks, public SheetHost, public PlotHost {
  Q_OBJECT
  // What the window tests reach inside.
  friend class testing::MainWindowProbe;

 public:
  // The shipped data and the user's folders (AppPaths).
  TSOLMONApp(ProjectState& state, QtPrompts& prompts, const AppPaths& paths);
  // Everything in `programDir` (ending with a separator).
  TSOLMONApp(ProjectState& state, QtPrompts& prompts, const QString& programDir)
      : TSOLMONApp(state, prompts, AppPaths::InOneFolder(programDir)) {}
  ~TSOLMONApp() override;

  // SheetHost (and ChildHost).
  ProjectState& State() override { return s_; }
  QtPrompts& Prompts() override { return prompts_; }
  ReportOutput& Output() override { return output_; }
  void ShowHelpTopic(int context) override;
  bool IsCommandShortcut(const QKeySequence& keys) const override;
  std::uint32_t TickCount() const override { return TickSource(); }
  TMonthlyDlg& MonthlyDialog() override { return *MonthlyDlg; }
  void SetActiveEdit(TMyEdit* edit) override;
  void ChooseLocation() override { SelectLocationClick(); }
  // PlotHost.
  PlotStore& Plots() override { return s_.Plots; }
  void PlotsChanged() override;

  // WindowHooks.
  void HideReportWindows() override;

  // Start-up: the project named on the command line, else the defaults
  // project. False when not even the defaults project could be read (the
  // message has been shown).
  bool Start(const QString& commandLineProject);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the print dialog sees of the main window (app_print.cpp).
  class AppPrintHost;

  QMdiArea* MdiArea() const { return mdi_; }
  const AppPaths& Paths() const { return paths_; }
  // The help window (built when first asked for).
  THelpWindow& HelpWindow();

  QString FileName;
  QString DefaultFileName;
  QStringList FileNameList;  // oldest first
  // The child windows by window number; a slot empties itself when its
  // window goes.
  std::array<QPointer<TGForm>, kChildWindowSlots + 1> ChildWindows{};
  QPointer<TMyEdit> ActiveEdit;
  QPointer<TInputForm> ActiveInputForm;
  QPointer<TGForm> ActiveChild;
  TMonthlyDlg* MonthlyDlg = nullptr;
  // The millisecond tick count of the one-second rule (replaceable in tests).
  std::function<std::uint32_t()> TickSource;

  // Reads a project and rebuilds the sheets; false (message shown, open
  // project unchanged) when it cannot be read; `whenUnreadable` is added to
  // the message then. Empty = the defaults project.
  bool SetupWindows(const QString& fileName, const std::string& whenUnreadable = {});

  // File menu.
  void OpenClick();
  void SaveClick();
  void SaveAsClick();
  void ExitClick();
  void OpenRecentFile(int index);  // index into FileNameList
  void AddRecentFile();
  void RebuildFileMenu();
  // Edit menu.
  void CutClick();
  void CopyClick();
  void PasteClick();
  void MonthlyClick();
  void CopyWindowClick();
  // Preferences menu.
  void SwitchUnits(int unitSystem);
  void EconomicsOn();
  void EconomicsOff();
  // System and Collector menus.
  void ChooseSystem(int kind);
  void ChooseCollector(int kind);
  // Weather menu (and the location row of the system sheet).
  void SelectLocationClick();
  void ChangeDataClick();
  void AddDataClick();
  void NewDataFileClick();
  void ImportHourlyClick();
  // Every sheet's location row shows LocationName again.
  void ShowLocationRow();
  // After a run over every location: where its file went.
  void ReportMultiLocationFile();
  TSelectWEADialog* SelectWEADialog = nullptr;
  TSelectWEAFileDlg* SelectWEAFileDlg = nullptr;
  TChgViewDlg* ChgViewDlg = nullptr;
  TCreateNewFile* CreateNewFile = nullptr;
  TMulticityOutputDlg* MulticityOutputDlg = nullptr;
  TImportHourlyDlg* ImportHourlyDlg = nullptr;
  // Run/Plot menu.
  void CalculateClick();
  void ParametricPlotClick();
  void MonthlyPlotClick();
  // A numeric field has the focus: its parameter can be studied.
  bool StudyFieldFocused() const;
  TPlotMonthlyDlg* PlotMonthlyDlg = nullptr;
  // Window menu.
  void ShowSheetWindow(int w);
  // File > Export Plot...: the current plot as PNG or SVG.
  void ExportPlotClick();
  // Printing (app_print.cpp): the print dialog to a printer or a PDF file,
  // Printer Setup and Preferences > Printer Font.
  void PrintClick();
  void ExportPdfClick();
  void PrinterSetupClick();
  void PrinterFontClick();
  TPrintDlg* PrintDlg = nullptr;
  // Help menu.
  void HelpIndexClick();
  void ManualClick();

  // Commits ActiveEdit; false when its value is rejected (its sheet is then
  // brought to the front).
  bool CommitActiveEdit();
  // The first field of the sheets that holds a rejected value, if any.
  TMyEdit* RejectedField() const;

  TInputForm* Sheet(int w) const;
  TOutputForm* Report(int w) const;
  // The plot window, created hidden at start-up.
  TPlotForm* PlotForm() const;
  // The report window w (4 or 5), created hidden when it does not exist.
  TOutputForm* EnsureReport(int w);
  TGForm* Child(int w) const { return ChildWindows.at(w); }
  void ChildActivated(TGForm* form);

  QList<QAction*> RecentItems;

  // The caption names the open project, "name.SMN – Solmon", with the
  // platform's mark while it has unsaved changes. It follows the project
  // whenever the program waits for input.
  void UpdateTitle();

  // Runs the enabling rules of every menu now.
  void RefreshMenus() { menus_.Refresh(); }

  // The layout of the sheets as they stand, into the project before a save.
  void CaptureLayout();
  // Every shown child window inside the workspace (TGForm::KeepInView).
  void KeepChildrenInView();
  // A sheet without a kind stands at its default place, the height of this
  // system's scroll-bar thumb included (after an open).
  void ApplyDefaultPlaces();

  MenuTable BuildMenuTable();
  void CreateWeatherDialogs();
  // A plot of the lines a builder made, in the plot window, in front.
  void AddPlot(int plotType, std::vector<PlotLine> lines);
  void CreatePrintDialog();
  bool CommitEdit(TMyEdit* edit);
  // Asks to save a modified project before it is replaced or left; false
  // when the user cancels.
  bool ConfirmLeaveProject();
  void CreateSheet(int w);
  void DestroySheet(int w);
  // Forgets what pointed into a child window that is about to be deleted.
  void ForgetChild(const TGForm* form);
  // Closing with a value that was not accepted: offers to discard it; false
  // when the user keeps it.
  bool DiscardRejectedForExit();
  // Exit's questions and the recent-file list; false when the user stays.
  bool ReadyToExit();
  void ShowSheetsAfterSetup();
  void SetSaveCaption();
  bool WriteProjectTo(const QString& path);
  bool ConfirmDefaultSave();
  // Writes the project as the user's defaults project; false on failure.
  bool SaveUserDefaults();
  void LoadRecentList();
  void WriteRecentList() const;
  TGForm* ActiveChildForm() const;
  // Where report window w of this size first opens.
  QPoint ReportPlace(int w, const QSize& size) const;

  ProjectState& s_;
  QtPrompts& prompts_;
  AppPaths paths_;
  THelpWindow* help_ = nullptr;
  QMdiArea* mdi_;
  ReportOutput output_;
  MenuTable menus_;
  std::unique_ptr<PrintHost> printHost_;
  bool exiting_ = false;
};

}  // namespace solmon::ui
