#include "UiTestMain.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The registered classes by name; filled before main by the static
// initialisers of the test files, in no particular order.
std::map<std::string, TUiTestRun>& Registry() {
  static std::map<std::string, TUiTestRun> registry;
  return registry;
}

}  // namespace

bool RegisterUiTest(const char* name, TUiTestRun run) {
  Registry().emplace(name, run);
  return true;
}

// Exit status 2 for a missing or unknown class, with the list of classes;
// otherwise that of Qt Test (the number of failed functions).
int main(int argc, char* argv[]) {
  const auto found = argc > 1 ? Registry().find(argv[1]) : Registry().end();
  if (found == Registry().end()) {
    std::fprintf(stderr, "usage: %s CLASS [Qt Test options]\nclasses:", argv[0]);
    for (const auto& [name, run] : Registry()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  // Qt Test sees the program and the options after the class name.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  return found->second(argc - 1, args.data());
}
