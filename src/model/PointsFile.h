#pragma once

#include <string>
#include <string_view>
#include <vector>

// The points file: plain text, one point per line, its coordinates separated
// by blanks (spaces, tabs) or commas, "#" starting a comment to the end of the
// line. Blank lines and lines holding only a comment are skipped; lines may
// end in LF or CR LF. Coordinates are decimal reals as the body file writes
// them ("1", "-2.5", ".5", "1e3"; "." whatever the locale). Every point has
// the same number of coordinates, 1 to MaxDim.

// The points of text; sourceName names it in messages. Throws TFileError
// naming the source and the line for a coordinate that is not a number (or
// not finite), an empty coordinate between commas, a point with more than
// MaxDim coordinates or with another number of coordinates than the first
// point, and for text without any point.
std::vector<std::vector<double>> ReadPointsText(std::string_view text, const std::string& sourceName);

// The points of a file (see ReadPointsText). Throws TFileError.
std::vector<std::vector<double>> ReadPointsFile(const std::string& fileName);
