// Folders and disks as the save tests need them: names of a given length, disks filled up.
#pragma once
#include <cstdint>

#include "tests/fixtures/TestFolder.h"

// A file name of the given length (250 and more, around the longest that the ANSI file functions
// take) inside the folder, ending in a short "n.txt": folders are nested until the whole name has
// the length.
AnsiString NameOfLength(const TestFolder& folder, std::size_t length);

// Fills the folder's disk with one file named "filler" until no more than `bytesLeft` are free.
void FillDisk(const TestFolder& folder, std::uint64_t bytesLeft = 0);
