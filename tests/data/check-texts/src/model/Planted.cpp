// Load refuses an empty file name or "-" with file errors, and otherwise always ends by throwing a
// header error.
void Load(TObj& body, const std::string& file) {
  if (file.empty()) throw TFileError("no file name");  // FOUND
  Ensure(body.GetDim() >= 0, "boyut yanlış!");  // FOUND
  if (file == "-") throw TFileError(Msg::CannotOpen(file, ENOENT));
  const std::string header = "OFF";
  throw std::runtime_error(std::string("bad header ") + header);  // FOUND
}
