// The save dialog: the open dialog's settings and results over the platform's save dialog.
#pragma once
#include "vcl/OpenDialog.h"

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  bool RunPlatformDialog(OPENFILENAMEA& settings) override { return RunSaveFileDialog(settings); }
};
