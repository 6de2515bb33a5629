#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <vector>

#include <QCoreApplication>

#include "cli/Verb.h"
#include "render/Progress.h"
#include "text/Language.h"
#include "text/MessageText.h"

namespace {

std::vector<TVerbSetup>& Verbs() {
  static std::vector<TVerbSetup> verbs;
  return verbs;
}

// The message in the user's language, as UTF-8.
std::string Text(const TError& error) {
  return MessageText(error.Message()).toStdString();
}

}  // namespace

bool AddVerbSetup(TVerbSetup setup) {
  Verbs().push_back(std::move(setup));
  return true;
}

// Exit status: 0 success, 1 a body that fails its check or an operation that
// refuses, 2 a usage, file or format error, 130 a long verb interrupted.
// Every failure prints one line, in the user's language (the help texts and
// CLI11's own words about a command line it cannot parse are English).
int main(int argc, char** argv) {
  // Qt's application object reads the user's language for the messages. It
  // also takes the C locale from the environment, whose number format must
  // not reach the parsing of options: numbers use "." whatever the locale.
  QCoreApplication qt(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  InstallLanguage(SystemLanguage());

  CLI::App app{"tessarim-cli: build, cut, check and draw bodies of up to ten dimensions."};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Show the help of every verb");
  app.set_version_flag("--version", "tessarim-cli " TESSARIM_VERSION, "Print the version and exit");
  for (const auto& setup : Verbs()) setup(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "tessarim-cli: " << e.what() << '\n';
    return 2;
  } catch (const TCancelled& e) {
    // An interrupt stopped a long verb, which removed what it had begun.
    std::cerr << "tessarim-cli: " << Text(e) << '\n';
    return 130;
  } catch (const TEnsureError& e) {
    std::cerr << Text(e) << '\n';
    return 1;
  } catch (const TRefusedError& e) {
    std::cerr << "tessarim-cli: " << Text(e) << '\n';
    return 1;
  } catch (const TError& e) {
    std::cerr << "tessarim-cli: " << Text(e) << '\n';
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << "tessarim-cli: " << QCoreApplication::translate("Cli", "bellek yetersiz").toStdString() << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "tessarim-cli: " << e.what() << '\n';
    return 2;
  }
  return 0;
}
