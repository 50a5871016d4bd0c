#pragma once
// What the identification format pages share: which identification editDescriptionIndex
// names and its title-bar icon. Identification 0 is the sample identification, 1 to 3
// the descriptions, kept in entries 0 to 2 of the record.

#include <QString>

namespace HMI {

// The record entry of description number, or -1 for a number outside 1 to 3.
inline int SCR_DescriptionEntry(int number) { return number >= 1 && number <= 3 ? number - 1 : -1; }

// "number_N_header_dark" for descriptions 1 to 3, "generic_ID_header_dark" for the sample
// identification when sampleToo; the empty text for any other number.
QString SCR_IdentificationIconName(int number, bool sampleToo);

// The description number editDescriptionIndex names now; -1, after one FAIL line naming
// function, when it names no description.
int SCR_EditedDescription(const char* source, int line, const char* function);

}  // namespace HMI
