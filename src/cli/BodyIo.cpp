#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/Verb.h"

std::unique_ptr<TObj> ReadBody(const std::string& path) {
  auto body = std::make_unique<TObj>();
  if (path == "-") {
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    body->LoadFromText(text, "standard input");
  } else {
    body->LoadFromFile(path);
  }
  return body;
}

void WriteBody(TObj& body, const std::string& path) {
  if (path == "-") {
    const std::string text = body.SaveToText();
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
      throw TFileError("cannot write to standard output");
  } else {
    body.SaveToFile(path);
  }
}

std::vector<double> ParseDoubleList(const std::string& text, const std::string& option) {
  std::vector<double> values;
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    try {
      std::size_t used = 0;
      values.push_back(std::stod(item, &used));
      if (used != item.size()) throw std::invalid_argument(item);
    } catch (const std::exception&) {
      throw TUsageError(option + ": '" + item + "' is not a number");
    }
  }
  return values;
}
