// Saves to one file over and over until it is ended from outside: the process that the kill test
// ends in the middle of a save. Arguments: the file name and the length of the texts in KiB.
// The texts alternate between all 'A' and half as many 'B', so that any complete one is
// recognisable, and a file rewritten in place holds more than the text until it is cut.
#include <cstdlib>

#include "storage/MemoStrings.h"

namespace {

// The text of a memo, held in a string.
class StringText : public EditText {
 public:
  AnsiString text;

  int GetTextLength() override { return static_cast<int>(text.size()); }
  int GetText(char* buffer, int size) override {
    const int copied = size > 0 ? static_cast<int>(text.copy(buffer, size - 1)) : 0;
    if (size > 0) buffer[copied] = '\0';
    return copied;
  }
  bool SetText(const char* newText) override {
    text = newText ? newText : "";
    return true;
  }
  void TextChanged() override {}
  void SetRedraw(bool) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  StringText memo;
  TMemoStrings lines(memo);
  for (char letter = 'A';; letter = letter == 'A' ? 'B' : 'A') {
    memo.text.assign(std::atoi(argv[2]) * (letter == 'A' ? std::size_t{1024} : std::size_t{512}), letter);
    try {
      lines.SaveToFile(argv[1]);
    } catch (const Exception&) {
      // The test looks at the file meanwhile and may be in the way of a save: the next one follows.
    }
  }
}
