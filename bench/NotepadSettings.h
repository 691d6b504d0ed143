// Wine's notepad set up like the memo for a fair comparison: the memo's font, word wrap, and a
// window of the given outer size. Notepad reads these settings from the registry when it starts.
#pragma once

void SetNotepadSettings(int windowWidth, int windowHeight);
