/*
 * Makes benchmark text by repeating one block, a single line or a paragraph of 64 sentences, and
 * cutting the result to the requested size.
 */
#include "bench/NotesText.h"

namespace {
constexpr const char* Sentence = "The quick brown fox jumps over the lazy dog, again and again.";
constexpr int SentencesPerParagraph = 64;  // 64 sentences of 62 bytes: 3,968 bytes

AnsiString Block(NotesLayout layout) {
  if (layout == NotesLayout::Lines) return AnsiString(Sentence) + "\n";
  AnsiString paragraph;
  for (int sentence = 0; sentence < SentencesPerParagraph; ++sentence) paragraph += AnsiString(Sentence) + " ";
  // Overwrites the last space, so the paragraph keeps its 64 × 62 = 3,968 bytes.
  paragraph.back() = '\n';
  return paragraph;
}
}  // namespace

AnsiString NotesOfSize(NotesLayout layout, std::size_t size) {
  const AnsiString block = Block(layout);
  AnsiString text;
  // The extra block covers the overshoot before the cut.
  text.reserve(size + block.size());
  while (text.size() < size) text += block;
  text.resize(size);
  return text;
}

const char* Describe(NotesLayout layout) {
  return layout == NotesLayout::Lines ? "lines of 62 bytes" : "paragraphs of 3,968 bytes without a line break";
}
