#pragma once
// The text file of a multi-location run: a header line and one line per
// location, every item followed by a tab, lines ended by CR LF, each item
// handed to the file at once. A control character in a location's name is
// written as a visible escape ("\x09"), so the columns and lines hold.

#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/location_results_sink.h"
#include "core/model/results.h"

namespace solmon {

// Writing failed (disk full, closed pipe ...).
class OutputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value columns of a system kind; "Pool_T" (kind 6) only in monthly output.
std::vector<std::string> ResultColumnNames(int systemKind, bool monthly);
// "Jan" .. "Dec" for records 1..12, " Yr" for 13.
const std::string& RecordLabel(int record);

// 4 decimals right-aligned in 12; economics: whole, half away from zero, in 10.
std::string FormatResultValue(double value);
std::string FormatEconomicsValue(double value);

class MultiLocationWriter {
 public:
  MultiLocationWriter(std::ostream& out, int systemKind, bool monthly, bool economics);
  void WriteHeader();
  void WriteLocation(const std::string& name, const ThermalResults& results,
                     const EconomicsResults& economics);

 private:
  void Item(const std::string& text);
  void EndLine();
  std::ostream& out_;
  std::vector<std::string> columns_;
  bool monthly_;
  bool economics_;
};

// The file as a run's sink: the header when the run begins, then one line
// per location. Given a file name, the file is created (or overwritten) when
// the run begins, so a run that ends before it leaves no file.
class MultiLocationFile : public LocationResultsSink {
 public:
  MultiLocationFile(std::ostream& out, bool monthly) : out_(&out), monthly_(monthly) {}
  MultiLocationFile(std::string fileName, bool monthly)
      : fileName_(std::move(fileName)), monthly_(monthly) {}
  MultiLocationFile(const MultiLocationFile&) = delete;
  MultiLocationFile& operator=(const MultiLocationFile&) = delete;

  void Begin(int systemKind, bool economics) override;
  void LocationDone(const std::string& name, const ThermalResults& results,
                    const EconomicsResults& economics) override;
  // Closes the file it created. Throws OutputFileError when it could not be
  // written completely.
  void Finish();

  // The locations written.
  int Locations() const { return locations_; }

 private:
  std::string fileName_;
  std::ofstream file_;
  std::ostream* out_ = nullptr;
  bool monthly_;
  std::optional<MultiLocationWriter> writer_;  // made by Begin
  int locations_ = 0;
};

}  // namespace solmon
