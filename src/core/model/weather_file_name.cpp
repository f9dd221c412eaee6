/*
 * Checks a weather file name and returns the first problem it finds as a sentence for the user.
 * The tests run in order: empty, over kWeatherFileNameMax characters, a path character, a lone
 * ".", any "..", then a control character. An empty result means the name passed every test.
 */
#include "core/model/weather_file_name.h"

#include "core/base/visible_text.h"

namespace solmon {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string WeatherFileNameProblem(const std::string& name) {
  if (name.empty()) return "no weather file name is given";
  if (name.size() > static_cast<std::size_t>(kWeatherFileNameMax))
    return "the weather file name " + Quoted(name) + " is longer than 15 characters";
  if (name.find_first_of("/\\:") != std::string::npos)
    return "the weather file name " + Quoted(name) +
           " holds a path; weather files are named without a directory";
  if (name == ".") return "the weather file name \".\" names a folder, not a file";
  if (name.find("..") != std::string::npos)
    return "the weather file name " + Quoted(name) + " holds \"..\"";
  if (HasControlCharacter(name)) return "the weather file name holds a control character";
  return {};
}

}  // namespace solmon
