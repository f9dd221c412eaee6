/*
 * Writes a multi-location run's results as tab-separated text. ResultColumnNames picks a system
 * kind's value columns. MultiLocationWriter writes the header and then one row per location,
 * flushing each item and throwing OutputFileError as soon as the stream fails. MultiLocationFile
 * feeds a writer as the run's sink: Begin must come before LocationDone (which otherwise throws
 * std::logic_error), and Finish closes only a file that Begin opened.
 */
#include "core/report/multi_location_file.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "core/base/visible_text.h"
#include "core/model/numbers.h"

namespace solmon {

namespace {

// These are the header names of the four economics values, in the order WriteLocation writes them.
const std::vector<std::string> kEconomicsNames = {"Yr1_FuelCost", "Investment", "LifeCycleSavings",
                                                  "LifeCycleCost"};

// Text already at least `width` long is returned whole, so an oversized value widens its column
// instead of being cut.
std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

// The number of names decides how many fields WriteLocation reads from each record. Kind 6 with
// monthly output has six columns, read from fields 1..6.
std::vector<std::string> ResultColumnNames(int systemKind, bool monthly) {
  switch (systemKind) {
    case 4:
    case 5: return {"Solar", "Load", "Aux", "f  "};
    case 6: {
      std::vector<std::string> names = {"Q_Coll", "Q_Pool", "Load", "Aux", "f  "};
      if (monthly) names.push_back("Pool_T");
      return names;
    }
    case 7: return {"Solar", "Load", "QTank", "Aux", "f  "};
    case 8: return {"Solar", "Load", "Loss", "Aux", "f  "};
    case 9: return {"Solar", "Dhw", "Aux", "f  "};
    default: return {"Solar", "Heat", "Dhw", "Aux", "f  "};
  }
}

const std::string& RecordLabel(int record) {
  static const std::array<std::string, kYearRecord + 1> labels = {
      "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", " Yr"};
  // at() throws std::out_of_range for a record outside the table. Record 0 gives an empty label.
  return labels.at(record);
}

std::string FormatResultValue(double value) {
  // For example, a 7-character formatted value is preceded by 5 spaces.
  return PadLeft(FormatValue(value, {DecStyle::FixedDecimal, 4}), 12);
}

std::string FormatEconomicsValue(double value) {
  return PadLeft(FormatValue(value, {DecStyle::FixedDecimal, 0}), 10);
}

MultiLocationWriter::MultiLocationWriter(std::ostream& out, int systemKind, bool monthly, bool economics)
    : out_(out), columns_(ResultColumnNames(systemKind, monthly)), monthly_(monthly), economics_(economics) {}

void MultiLocationWriter::Item(const std::string& text) {
  // The last item of a line is also followed by a tab.
  out_ << text << '\t';
  out_.flush();  // an interrupted run leaves every finished item on disk
  if (!out_) throw OutputFileError("the results could not be written");
}

void MultiLocationWriter::EndLine() {
  // The file is opened in binary mode, so CR LF reaches the file exactly as written.
  out_ << "\r\n";
  out_.flush();
  if (!out_) throw OutputFileError("the results could not be written");
}

void MultiLocationWriter::WriteHeader() {
  Item("City");
  // Annual output writes only the year record, with no record label before its columns.
  const int first = monthly_ ? 1 : kYearRecord;
  for (int record = first; record <= kYearRecord; ++record) {
    if (monthly_) Item(RecordLabel(record));
    for (const std::string& name : columns_) Item(name);
  }
  if (economics_)
    for (const std::string& name : kEconomicsNames) Item(name);
  EndLine();
}

void MultiLocationWriter::WriteLocation(const std::string& name, const ThermalResults& results,
                                        const EconomicsResults& economics) {
  // A tab or a line end in a damaged file's name would break the columns.
  Item(VisibleName(name));
  const int first = monthly_ ? 1 : kYearRecord;
  for (int record = first; record <= kYearRecord; ++record) {
    if (monthly_) Item(RecordLabel(record));
    // Fields start at 1, so index 0 of each record is never written.
    for (std::size_t field = 1; field <= columns_.size(); ++field)
      Item(FormatResultValue(results.MonthlyResults[record][field]));
  }
  if (economics_) {
    for (double v : {economics.FirstYearFuelCost, economics.Investment, economics.LifeCycleSavings,
                     economics.LifeCycleCost})
      Item(FormatEconomicsValue(v));
  }
  EndLine();
}

void MultiLocationFile::Begin(int systemKind, bool economics) {
  // The file is opened only when no stream was passed in. A second Begin makes a new writer and
  // appends another header to the same stream.
  if (!out_) {
    file_.open(fileName_, std::ios::binary | std::ios::trunc);
    if (!file_) throw OutputFileError("cannot create " + fileName_ + ": " + std::strerror(errno));
    out_ = &file_;
  }
  writer_.emplace(*out_, systemKind, monthly_, economics);
  writer_->WriteHeader();
}

void MultiLocationFile::LocationDone(const std::string& name, const ThermalResults& results,
                                     const EconomicsResults& economics) {
  if (!writer_) throw std::logic_error("the multi-location file has not begun");
  writer_->WriteLocation(name, results, economics);
  // The count rises only after the whole line was written without throwing.
  ++locations_;
}

void MultiLocationFile::Finish() {
  // A stream the caller passed in is left open.
  if (!file_.is_open()) return;
  file_.close();
  if (!file_) throw OutputFileError("cannot write " + fileName_);
}

}  // namespace solmon
