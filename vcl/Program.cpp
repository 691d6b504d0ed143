/*
 * Runs the main routine between creating and deleting the application object, turning an escaping
 * exception into an error display and exit code 1.
 */
#include "vcl/Program.h"

#include "vcl/Application.h"
#include "vcl/StartupErrorBox.h"

int RunProgram(void (*mainRoutine)()) {
  int exitCode = 0;
  try {
    new TApplication;
    mainRoutine();
  } catch (...) {
    ForCurrentException(ShowStartupError);
    exitCode = 1;
  }
  delete Application;
  return exitCode;
}
