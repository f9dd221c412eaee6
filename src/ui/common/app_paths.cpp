/*
 * Works out the folders the program reads from and writes to. ForExecutable takes the shipped
 * folder from ShippedDataDir and the user's config and data folders from Qt's writable standard
 * locations, with weather files in a subfolder of data. InOneFolder puts all five in one
 * directory. Folder adds a trailing "/" so file names can be appended directly.
 */
#include "ui/common/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/base/install_paths.h"

namespace solmon::ui {

namespace {

QString Folder(const QString& dir) { return dir.endsWith('/') ? dir : dir + '/'; }

}  // namespace

AppPaths AppPaths::ForExecutable(const QString& exeDir) {
  AppPaths p;
  p.shipped = QString::fromStdString(ShippedDataDir(exeDir.toStdString()));
  p.config = Folder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  p.data = Folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  p.weather = p.data + "weather/";
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // When the standard documents location is not an existing directory, the home folder is used
  // instead.
  p.documents = Folder(QFileInfo(documents).isDir() ? documents : QDir::homePath());
  return p;
}

AppPaths AppPaths::InOneFolder(const QString& dir) {
  const QString d = Folder(dir);
  return {d, d, d, d, d};
}

QString AppPaths::UserDefaults() const { return data + kDefaultsFileName; }

QString AppPaths::DefaultsToOpen() const {
  return QFileInfo::exists(UserDefaults()) ? UserDefaults() : shipped + kDefaultsFileName;
}

QString AppPaths::WritableFolderFor(const QString& file) const {
  const QFileInfo project(file);
  const QString folder = Folder(project.absolutePath());
  // Either the shipped folder or the user's defaults file counts as the defaults project; both
  // send the user's files to documents unless documents is empty.
  const bool defaults = QDir(folder) == QDir(shipped) || project == QFileInfo(UserDefaults());
  return defaults && !documents.isEmpty() ? documents : folder;
}

}  // namespace solmon::ui
