#pragma once
// Qt Gui without a display, for the commands that draw (fonts need a
// QGuiApplication): the offscreen platform unless another is chosen.

#ifdef SOLMON_PLOT_EXPORT
#include <QGuiApplication>
#include <memory>

namespace solmon::cli {

std::unique_ptr<QGuiApplication> StartHeadlessGui();

}  // namespace solmon::cli
#endif
