#pragma once
// Choosing a file: the GUI shows its open and save dialogs, tests answer with a path. An empty
// result means the user cancelled.

#include <QString>

// The filter of every data-file dialog.
inline const QString kDataFileFilter = QStringLiteral("Zarumo データファイル(*.zrm)");

class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  // folder: where the dialog starts; fileName: the name it proposes (may be empty).
  virtual QString OpenFileName(const QString& folder, const QString& fileName) = 0;
  // Returns the chosen path with the data-file extension added when the user typed none.
  virtual QString SaveFileName(const QString& folder, const QString& fileName) = 0;
};
