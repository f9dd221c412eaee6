#pragma once
// The folders of the desktop program: the shipped data it reads (the
// defaults project, the weather files, the help and the manual) and the
// user's folders it writes (the recent-file list, the user's defaults
// project, new and changed weather files). See core/base/install_paths.h.

#include <QString>

namespace solmon::ui {

struct AppPaths {
  QString shipped;  // read only: Defaults.SMN, *.WEA, SOLMON.html, SOLMON_MANUAL.PDF
  QString config;   // SOLMON.FNL
  QString data;     // the user's Defaults.SMN
  QString weather;  // the user's weather files, looked for before the shipped ones
  QString documents;  // where the user's own files go: projects, PDF files, outputs
  // Each ends with a "/".

  // An installed program or a build tree: the shipped folder found from the
  // executable's folder, the user's folders from Qt's standard locations.
  static AppPaths ForExecutable(const QString& exeDir);
  // Everything in one folder, as the program kept it before it was installed
  // (the window tests use this).
  static AppPaths InOneFolder(const QString& dir);

  // The defaults project to open: the user's copy once they saved one, else
  // the shipped one.
  QString DefaultsToOpen() const;
  // Where saving the defaults project writes: the user's copy.
  QString UserDefaults() const;
  // Where the user's files go while project `file` is open (the file
  // dialogs start there, a bare output name is written there): the
  // project's own folder; the user's documents folder while it is the
  // defaults project (the shipped one or the user's copy), never the
  // program's folder or the user's data folder.
  QString WritableFolderFor(const QString& file) const;
};

}  // namespace solmon::ui
