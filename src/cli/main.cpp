#include <cstdio>
#include <exception>
#include <iostream>
#include <vector>

#include "cli/Verb.h"
#include "render/Progress.h"

namespace {

std::vector<TVerbSetup>& Verbs() {
  static std::vector<TVerbSetup> verbs;
  return verbs;
}

}  // namespace

bool AddVerbSetup(TVerbSetup setup) {
  Verbs().push_back(std::move(setup));
  return true;
}

// Exit status: 0 success, 1 a body that fails its check or an operation that
// refuses, 2 a usage, file or format error, 130 a long verb interrupted.
// Every failure prints one line.
int main(int argc, char** argv) {
  CLI::App app{"tessarim-cli: build, cut, check and draw bodies of up to ten dimensions."};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Show the help of every verb");
  for (const auto& setup : Verbs()) setup(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "tessarim-cli: " << e.what() << '\n';
    return 2;
  } catch (const TCancelled&) {
    // An interrupt stopped a long verb, which removed what it had begun.
    std::cerr << "tessarim-cli: cancelled\n";
    return 130;
  } catch (const TEnsureError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  } catch (const TRefusedError& e) {
    std::cerr << "tessarim-cli: " << e.what() << '\n';
    return 1;
  } catch (const TError& e) {
    std::cerr << "tessarim-cli: " << e.what() << '\n';
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << "tessarim-cli: out of memory\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "tessarim-cli: " << e.what() << '\n';
    return 2;
  }
  return 0;
}
