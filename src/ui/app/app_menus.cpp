// The menu bar of the main window as one table: every menu and item with its
// caption, shortcut, help context, command and enabling rule. Every item has
// a help context with its topic in docs/help/topics.txt (a window test checks).

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>

#include "core/model/project_rules.h"
#include "ui/app/solmon_app.h"
#include "ui/common/qt_prompts.h"
#include "ui/plot/plot_form.h"
#include "ui/sheets/input_form.h"

namespace solmon::ui {

namespace {

// An ampersand marks the menu's Alt letter.
constexpr const char* kFile = "&File";
constexpr const char* kEdit = "&Edit";
constexpr const char* kPreferences = "&Preferences";
constexpr const char* kSystem = "&System";
constexpr const char* kCollector = "&Collector";
constexpr const char* kWeather = "&Weather";
constexpr const char* kRun = "&Run/Plot";
// Alt+W is the Weather menu's; the Window menu takes Alt+N.
constexpr const char* kWindow = "Wi&ndow";
constexpr const char* kHelp = "&Help";

}  // namespace

// The lambdas are rules that read the current state each time they are called, not the state at
// build time. field requires an active child form and an active field. selection and writable add
// a selected text and a field that is not read only.
MenuTable TSOLMONApp::BuildMenuTable() {
  const auto child = [this] { return ActiveChildForm() != nullptr; };
  const auto field = [this, child] { return child() && ActiveEdit; };
  const auto selection = [this, field] { return field() && ActiveEdit->hasSelectedText(); };
  const auto writable = [this, field] { return field() && !ActiveEdit->isReadOnly(); };
  // Paste needs text on the clipboard as well as a writable field.
  const auto clipboardText = [] {
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    return clip && clip->hasText();
  };
  // sheet and report each return a rule for window w. A report item also needs valid results.
  const auto sheet = [this](int w) { return [this, w] { return Sheet(w) != nullptr; }; };
  const auto report = [this](int w) { return [this, w] { return ChildWindows[w] && s_.ResultsValid; }; };
  const auto plots = [this] { return PlotForm() && PlotForm()->HasPlots(); };

  std::vector<MenuRow> menus = {
      {kFile, false, MenuId::File},
      {kEdit, false, MenuId::Edit},
      {kPreferences, false, MenuId::Preferences},
      {kSystem, false, MenuId::System},
      {kCollector, false, MenuId::Collector, [this] { return HasCollectorSheet(s_.SheetKind[kSystemSheet]); }},
      {kWeather, true, MenuId::Weather},
      {kRun, true, MenuId::Run},
      {kWindow, true, MenuId::Window},
      {kHelp, false, MenuId::Help},
  };

  // A row holds the menu caption, the item caption, the shortcut, the help context, the action,
  // the enabling rule, the checked rule and the command key. A help context's hundreds digit
  // follows the menu: 1xx File, 2xx Edit, 3xx Preferences, and so on.
  std::vector<MenuItemRow> items = {
      {kFile, "&Open", "", 101, [this] { OpenClick(); }, {}, {}, Command::Open},
      {kFile, "&Save", "Ctrl+S", 102, [this] { SaveClick(); }, {}, {}, Command::Save, false, true},
      {kFile, "&Save as", "", 103, [this] { SaveAsClick(); }, {}, {}, Command::SaveAs},
      {kFile, "Export Plot...", "", 107, [this] { ExportPlotClick(); }, plots, {}, Command::ExportPlot, true},
      {kFile, "&Print", "Ctrl+P", 104, [this] { PrintClick(); }, {}, {}, Command::Print, false, true},
      {kFile, "Export PDF...", "", 108, [this] { ExportPdfClick(); }, {}, {}, Command::ExportPdf},
      {kFile, "Printer Set&up", "", 105, [this] { PrinterSetupClick(); }, {}, {}, Command::PrinterSetup, true},
      {kFile, "E&xit", "Ctrl+Q", 106, [this] { ExitClick(); }, {}, {}, Command::Exit, false, true},

      {kEdit, "Cu&t", "Ctrl+X", 201, [this] { CutClick(); },
       [selection, writable] { return selection() && writable(); }, {}, Command::Cut, false, true},
      {kEdit, "&Copy", "Ctrl+C", 202, [this] { CopyClick(); }, selection, {}, Command::Copy, false, true},
      {kEdit, "&Paste", "Ctrl+V", 203, [this] { PasteClick(); },
       [writable, clipboardText] { return writable() && clipboardText(); }, {}, Command::Paste, true, true},
      {kEdit, "&Monthly", "Ctrl+M", 204, [this] { MonthlyClick(); },
       [this, field] { return field() && ActiveEdit->isEnabled() && ActiveEdit->Info().CanBeMonthly; }, {},
       Command::Monthly, true, true},
      {kEdit, "Copy &Window", "Ctrl+A", 205, [this] { CopyWindowClick(); }, child, {}, Command::CopyWindow, false,
       true},

      {kPreferences, "&SI Units", "", 301, [this] { SwitchUnits(0); }, {}, [this] { return s_.UnitSystem == 0; },
       Command::SIUnits},
      {kPreferences, "&English Units", "", 302, [this] { SwitchUnits(1); }, {},
       [this] { return s_.UnitSystem == 1; }, Command::EnglishUnits, true},
      {kPreferences, "Economics &On", "Ctrl+E", 303, [this] { EconomicsOn(); }, {}, sheet(kEconomicsWindow),
       Command::EconomicsOn, false, true},
      {kPreferences, "Economics O&ff", "", 304, [this] { EconomicsOff(); }, {},
       [this] { return Sheet(kEconomicsWindow) == nullptr; }, Command::EconomicsOff, true},
      {kPreferences, "Printer Font...", "", 305, [this] { PrinterFontClick(); }, {}, {}, Command::PrinterFont},
  };

  // Kind pairs a system or collector kind number with its menu caption.
  struct Kind {
    int kind;
    const char* caption;
  };
  static const Kind systems[] = {{9, "&Active Domestic Hot Water "}, {1, "&Pebble-Bed Storage and DHW"},
                                 {2, "&Water Storage and DHW"},      {3, "&Building Storage"},
                                 {4, "Passive &Direct-Gain"},        {5, "Passive &Storage Wall"},
                                 {6, "Poo&l Heating"},               {7, "&General Heating System"},
                                 {8, "&Integral Collector-Storage"}};
  // The help context is 400 plus the kind, so kind 9 gives 409; collectors use 500 plus the kind.
  // The CommandKey carries the kind. Each lambda copies its own k, and an item is checked when the
  // sheet's SheetKind equals that kind.
  for (const Kind& k : systems)
    items.push_back({kSystem, k.caption, "", 400 + k.kind, [this, k] { ChooseSystem(k.kind); }, {},
                     [this, k] { return s_.SheetKind[kSystemSheet] == k.kind; },
                     CommandKey{Command::System, k.kind}});
  static const Kind collectors[] = {{1, "&Flat-Plate"},
                                    {2, "&Evacuated Tube"},
                                    {3, "&Compound Parabolic"},
                                    {4, "&1-Axis Tracking"},
                                    {5, "&2-Axis Tracking"}};
  for (const Kind& k : collectors)
    items.push_back({kCollector, k.caption, "", 500 + k.kind, [this, k] { ChooseCollector(k.kind); }, {},
                     [this, k] { return s_.SheetKind[kCollectorSheet] == k.kind; },
                     CommandKey{Command::Collector, k.kind}});

  const std::vector<MenuItemRow> rest = {
      {kWeather, "&Select Data Location", "", 601, [this] { SelectLocationClick(); }, {}, {},
       Command::SelectLocation},
      {kWeather, "&Change/View Data", "", 602, [this] { ChangeDataClick(); }, {}, {}, Command::ChangeData, true},
      {kWeather, "&Add New Data", "", 603, [this] { AddDataClick(); }, {}, {}, Command::AddData},
      {kWeather, "Create New Data File", "", 206, [this] { NewDataFileClick(); }, {}, {}, Command::NewDataFile},
      {kWeather, "Import Hourly Weather...", "", 604, [this] { ImportHourlyClick(); }, {}, {},
       Command::ImportHourly},

      {kRun, "&Calculate", "F2", 701, [this] { CalculateClick(); }, {}, {}, Command::Calculate, true, true},
      {kRun, "&Parametric Plot", "", 702, [this] { ParametricPlotClick(); },
       [this, child] { return child() && StudyFieldFocused(); }, {}, Command::ParametricPlot},
      {kRun, "&Monthly Plot", "", 703, [this] { MonthlyPlotClick(); }, [this] { return s_.ResultsValid; }, {},
       Command::MonthlyPlot},

      {kWindow, "&System Parameters", "", 801, [this] { ShowSheetWindow(kSystemWindow); }, {}, {},
       Command::SystemWindow},
      {kWindow, "&Collector Parameters", "", 802, [this] { ShowSheetWindow(kCollectorWindow); },
       sheet(kCollectorWindow), {}, Command::CollectorWindow},
      {kWindow, "&Economic Parameters", "", 803, [this] { ShowSheetWindow(kEconomicsWindow); },
       sheet(kEconomicsWindow), {}, Command::EconomicsWindow, true},
      {kWindow, "&Thermal Output", "", 804, [this] { ShowSheetWindow(kThermalWindow); }, report(kThermalWindow),
       {}, Command::ThermalWindow},
      {kWindow, "Economic &Output", "", 805, [this] { ShowSheetWindow(kEconomicWindow); },
       report(kEconomicWindow), {}, Command::EconomicWindow},
      {kWindow, "Plot Window", "", 806, [this] { PlotForm()->BringToFront(); }, plots, {}, Command::PlotWindow,
       true},
      {kWindow, "Tile", "", 807, [this] { mdi_->tileSubWindows(); }, {}, {}, Command::Tile},
      {kWindow, "Cascade", "", 808, [this] { mdi_->cascadeSubWindows(); }, {}, {}, Command::Cascade},

      {kHelp, "Help &Index", "", 901, [this] { HelpIndexClick(); }, {}, {}, Command::HelpIndex},
      {kHelp, "Solmon Manual", "", 902, [this] { ManualClick(); }, {}, {}, Command::Manual, true},
      {kHelp, "&About Solmon", "", 903, [this] { prompts_.ShowAbout(); }, {}, {}, Command::About},
  };
  // The Weather, Run/Plot, Window and Help rows come after the generated System and Collector
  // rows.
  items.insert(items.end(), rest.begin(), rest.end());
  return MenuTable(std::move(menus), std::move(items));
}

// The answer is menus_.IsLiveShortcut's.
bool TSOLMONApp::IsCommandShortcut(const QKeySequence& keys) const { return menus_.IsLiveShortcut(keys); }

}  // namespace solmon::ui
