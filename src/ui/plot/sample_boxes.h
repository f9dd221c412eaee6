#pragma once
// The line, symbol and colour boxes of the plot dialogs: each item shows the
// real pen, symbol or colour, drawn as the plot draws it.

class QComboBox;

namespace solmon::ui {

// "None", then solid, thick and dotted samples (LineNo 0..3).
void FillLineBox(QComboBox* box);
// "None", then symbols 1..15.
void FillSymbolBox(QComboBox* box);
// The sixteen plot colours 0..15, named in their tool tips.
void FillColorBox(QComboBox* box);

}  // namespace solmon::ui
