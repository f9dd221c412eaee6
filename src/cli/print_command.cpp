// solmon-cli print PROJECT.SMN --pdf OUT.pdf [--items LIST] [--paper Letter|A4]
//                              [--weather-dir DIR]
//
// Calculates a single-location project as `report` does (when the job holds
// a report) and prints one job into a PDF file through the print job of the
// desktop program: the input sheets, the thermal and economic reports, the
// weather table and the plots, with the same page headers, fonts and page
// breaks.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "cli/batch_run.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/model/project_rules.h"
#include "core/model/sheet_model.h"

#ifdef SOLMON_PLOT_EXPORT
#include "cli/headless_gui.h"
#include "core/plot/plot_make.h"
#include "core/report/economic_report.h"
#include "core/report/sheet_report.h"
#include "core/report/thermal_report.h"
#include "core/report/weather_table_report.h"
#include "ui/render/painter_canvas.h"
#include "ui/render/print_device.h"
#include "ui/render/print_items.h"
#endif

namespace solmon::cli {

const char* const kPrintUsage =
    "usage: solmon-cli print PROJECT.SMN --pdf OUT.pdf [--items LIST] [--paper Letter|A4]\n"
    "                        [--weather-dir DIR]\n"
    "  LIST: a comma-separated choice of sheets, thermal, economic, weather, plots\n"
    "  (default: everything the project has); Letter portrait by default\n";

namespace {

enum class Item { Sheets, Thermal, Economic, Weather, Plots };

// Matched exactly and case-sensitively against each comma-separated word.
const std::pair<const char*, Item> kItemNames[] = {{"sheets", Item::Sheets},
                                                   {"thermal", Item::Thermal},
                                                   {"economic", Item::Economic},
                                                   {"weather", Item::Weather},
                                                   {"plots", Item::Plots}};

std::set<Item> ParseItems(const std::string& list) {
  std::set<Item> items;
  std::stringstream in(list);
  std::string name;
  // Splits on commas: "sheets,plots" gives two items, a repeat collapses in the set, and an empty
  // word, as in ",plots", is rejected as unknown.
  while (std::getline(in, name, ',')) {
    const auto it = std::find_if(std::begin(kItemNames), std::end(kItemNames),
                                 [&](const auto& n) { return name == n.first; });
    if (it == std::end(kItemNames)) throw UsageError("--items: unknown item '" + name + "'");
    items.insert(it->second);
  }
  // An empty --items value reads no words at all, so it ends here.
  if (items.empty()) throw UsageError("--items names nothing to print");
  return items;
}

bool IsLetter(const std::string& paper) {
  std::string lower = paper;
  // Case-insensitive: "LETTER" and "a4" are accepted.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "letter") return true;
  if (lower == "a4") return false;
  throw UsageError("--paper takes Letter or A4, not '" + paper + "'");
}

}  // namespace

int PrintCommand(Args args) {
  const WeatherDirs weatherDirs = TakeWeatherDirs(args);
  const auto pdf = TakeOption(args, "--pdf");
  const auto itemList = TakeOption(args, "--items");
  const bool letter = IsLetter(TakeOption(args, "--paper").value_or("Letter"));
  const std::string project = TakeProjectName(args);
  // Checked after TakeProjectName, so leftover arguments are reported first.
  if (!pdf) throw UsageError("no output named (--pdf OUT.pdf)");
  // Without --items, every item is asked for; items the project lacks drop out below.
  std::set<Item> items = itemList ? ParseItems(*itemList)
                                  : std::set<Item>{Item::Sheets, Item::Thermal, Item::Economic,
                                                   Item::Weather, Item::Plots};
#ifdef SOLMON_PLOT_EXPORT
  ProjectState s;
  OpenProject(s, project, weatherDirs);
  if (IsAllLocations(s.LocationIndex))
    throw UsageError(project + " is calculated for every location of its weather file; a printout "
                               "shows a single location (use solmon-cli run)");
  // Economics asked for by name is an error, while the default list just drops it.
  if (!EconomicsOn(s)) {
    if (itemList && items.count(Item::Economic))
      throw UsageError("--items economic: the economics sheet of " + project + " is off");
    items.erase(Item::Economic);
  }
  // The sheets as their windows show them, before the run marks the results.
  std::vector<std::unique_ptr<SheetModel>> sheets;
  // Only sheet kinds the project has are printed; each model applies its choices before the run
  // below changes the project.
  for (int w = 1; w <= kSheets; ++w)
    if (items.count(Item::Sheets) && SheetKindExists(w, s.SheetKind[w])) {
      sheets.push_back(std::make_unique<SheetModel>(s, w));
      sheets.back()->ApplyAllChoices();
    }
  BatchPrompts prompts;
  // The reports need a run; sheets, the weather table and plots print as they are.
  const bool reports = items.count(Item::Thermal) || items.count(Item::Economic);
  // The run happens only when a report is printed; on failure it has already written its reason to
  // stderr.
  if (reports && RunCalculation(s, RunRequest{}, prompts) != RunOutcome::Completed) return kFailed;  // said on stderr

  // Kept alive to the end, so the fonts are there while the job draws.
  const auto gui = StartHeadlessGui();
  // Sheets and reports are laid out at their own font sizes.
  const ScreenMetrics sheetMetrics = ui::DesignScreenMetrics(ui::kSheetFontPixels);
  const ScreenMetrics reportMetrics = ui::DesignScreenMetrics(ui::kReportFontPixels);
  ReportOutput out;
  std::vector<PrintItem> windows, plots;
  // The lambdas keep references to `sheets` and `s`, which outlive the print job because both live
  // until return.
  for (const auto& sheet : sheets)
    windows.push_back(ui::ReportItem(out, sheetMetrics, [&sheet](ReportOutput& o) {
      DisplaySheet(*sheet, sheet->Title(), o);
    }));
  if (items.count(Item::Thermal))
    windows.push_back(ui::ReportItem(out, reportMetrics, [&s](ReportOutput& o) { DisplayThermal(s, o); }));
  if (items.count(Item::Economic))
    windows.push_back(ui::ReportItem(out, reportMetrics, [&s](ReportOutput& o) { DisplayEcon(s, o); }));
  if (items.count(Item::Weather))
    windows.push_back(
        ui::ReportItem(out, reportMetrics, [&s](ReportOutput& o) { PrintWeatherTable(s, o); }));
  if (items.count(Item::Plots))
    for (Plot& plot : s.Plots.PlotList())
      plots.push_back([&plot](PrintJob& job) {
        const PlotClientSize client = NewPlotClientSize(plot.Info);
        ui::PrintMeasuredPlot(plot, job, client.width, client.height);
      });

  // The absolute path names the PDF document and the job's file name.
  const std::string fileName = std::filesystem::absolute(project).string();
  ui::PdfFileDevice device(QString::fromStdString(*pdf),
                           ui::PortraitPage(letter ? QPageSize::Letter : QPageSize::A4),
                           QString::fromStdString(fileName));
  PrintJobSettings settings;
  settings.fileName = fileName;
  settings.dateTime = ui::LocaleDateTime;
  PrintJob job(device, settings);
  // Any outcome other than Printed exits with kFailed.
  if (RunPrintJob(job, windows, plots, {}, prompts) != PrintOutcome::Printed) return kFailed;
  std::cout << "Wrote " << *pdf << ": " << job.PageCount() << (job.PageCount() == 1 ? " page" : " pages")
            << " of " << project << "\n";
  FlushStandardOutput();
  return kOk;
#else
  (void)weatherDirs;
  (void)letter;
  (void)items;
  std::cerr << "solmon-cli print: this solmon-cli was built without Qt and cannot print\n";
  // Reached only without Qt; the options were still checked above, so usage errors are reported
  // the same way.
  return kFailed;
#endif
}

}  // namespace solmon::cli
