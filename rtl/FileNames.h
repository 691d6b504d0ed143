// File-name helpers over ANSI names: a lead byte and its trail byte form one character, so a
// trail byte that happens to be 0x5C is never taken for a backslash.
#pragma once
#include "rtl/LeadBytes.h"
#include "rtl/SysUtils.h"

// The folder part of a file name: the text up to and including its last '\' or ':';
// empty when it holds neither.
AnsiString ExtractFilePath(const AnsiString& fileName, const LeadByteTable& leadBytes = SystemLeadBytes());

// True when the last character of the text is a backslash.
bool EndsWithBackslash(const AnsiString& text, const LeadByteTable& leadBytes = SystemLeadBytes());
