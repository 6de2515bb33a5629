#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model/Body.h"

// Runs tessarim-cli through the shell and collects what it printed.

struct TCliRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path in the test's scratch directory, removed first so that a test sees
// only what the run wrote. The process id keeps tests that run at the same
// time (ctest -j, other checkouts on the machine) off each other's files.
inline std::string ScratchPath(const std::string& name) {
  const std::string path = ::testing::TempDir() + "/" + std::to_string(::getpid()) + "-" + name;
  std::remove(path.c_str());
  return path;
}

// arguments is shell text, already quoted where needed.
inline TCliRun RunCli(const std::string& arguments) {
  const std::string out = ScratchPath("cli-stdout.txt");
  const std::string err = ScratchPath("cli-stderr.txt");
  const std::string command = std::string("'") + TESSARIM_CLI + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  TCliRun run;
  run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.Out = ReadWholeFile(out);
  run.Err = ReadWholeFile(err);
  return run;
}

inline std::string TestData(const std::string& name) { return std::string(TESSARIM_TEST_DATA) + "/" + name; }

inline std::unique_ptr<TObj> LoadBody(const std::string& path) {
  auto body = std::make_unique<TObj>();
  body->LoadFromFile(path);
  return body;
}

inline std::vector<std::size_t> ElementCounts(const TObj& body) {
  std::vector<std::size_t> counts;
  for (int k = 0; k <= body.GetDim() && k <= MaxDim; ++k) counts.push_back(body.Lists[k].size());
  return counts;
}
