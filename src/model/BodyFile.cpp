#include "model/Body.h"
#include "model/Errors.h"

// Placeholder until the reader and the writer land.
void TObj::LoadFromFile(const std::string&) { throw TFileError("not implemented"); }
void TObj::SaveToFile(const std::string&) { throw TFileError("not implemented"); }
void TObj::LoadFromText(std::string_view, const std::string&) { throw TFileError("not implemented"); }
std::string TObj::SaveToText() { throw TFileError("not implemented"); }
