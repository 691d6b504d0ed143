// The platform's entry: the frame around the program's main routine.
#pragma once

// Creates the application object, runs the program's main routine and destroys the application
// again. Any error in making the application object or escaping the main routine is shown in the
// start-up error box and gives exit code 1; otherwise the exit code is 0.
int RunProgram(void (*mainRoutine)());
