#pragma once
// Names in project and weather files are single-byte text (Windows-1252);
// the windows show and take Unicode. These convert at that border.

#include <QString>
#include <string>
#include <string_view>

#include "core/base/single_byte_text.h"

namespace solmon::ui {

inline QString FromSingleByte(std::string_view text) { return QString::fromStdString(SingleByteToUtf8(text)); }

// A character the single-byte form cannot hold becomes "?".
inline std::string ToSingleByte(const QString& text) { return Utf8ToSingleByte(text.toStdString()); }

}  // namespace solmon::ui
