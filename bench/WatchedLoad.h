// A program started to load a notes file, watched from outside as a user would see it: the
// time from its start until its edit control holds the whole text, and the most memory the
// process held until then. The same measurement serves Zorvandel's cover window and notepad.
#pragma once
#include <cstddef>
#include <string>

struct WatchedLoad {
  bool complete = false;           // the text arrived within the limit
  double milliseconds = 0;         // from CreateProcess until the edit control held the text
  std::size_t peakWorkingSet = 0;  // PeakWorkingSetSize
  std::size_t peakCommit = 0;      // PeakPagefileUsage
  int editWidth = 0;               // client width of the edit control, pixels
  int windowWidth = 0;             // outer width of the window that holds it
  std::string report;              // what the program wrote to its standard output
};

// Runs the command line and waits, at most `limitSeconds`, until a top-level window of the
// process holds an edit control with at least `length` characters; then ends the process.
WatchedLoad WatchLoad(std::string commandLine, std::size_t length, int limitSeconds);
