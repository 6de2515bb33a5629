#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "model/Body.h"
#include "model/Errors.h"
#include "model/FileFormats.h"

// A wrong command line (exit status 2).
class TUsageError : public TError {
public:
  using TError::TError;
};

// Every verb lives in a file of its own, in one shape: a struct of its
// arguments, a function that declares them as the options of its subcommand,
// and a function that does the work, throwing TError on failure. The file
// registers them with
//   const bool nameRegistered = RegisterVerb<TArgs>("name", "description", Declare, Run);
// with the flag named after the verb, as the verbs are compiled a few to a
// source (two verbs that share TArgs name their Run after themselves too).
using TVerbSetup = std::function<void(CLI::App& app)>;
bool AddVerbSetup(TVerbSetup setup);

template <class TArgs>
bool RegisterVerb(const char* name, const char* description, void (*declare)(CLI::App& verb, TArgs& args),
                  void (*run)(const TArgs& args)) {
  return AddVerbSetup([=](CLI::App& app) {
    auto args = std::make_shared<TArgs>();
    CLI::App* verb = app.add_subcommand(name, description);
    declare(*verb, *args);
    verb->callback([args, run] { run(*args); });
  });
}

// The options of a verb that reads a body and of one that writes one, the same
// for every verb: the positional IN (named so in the usage, or FILE, ...), a
// body or OFF file to read ("-" for standard input), and -o/--output, a body
// or OFF file to write ("-" for standard output). Both are required.
CLI::Option* AddInputOption(CLI::App& verb, std::string& input, const std::string& name = "IN");
CLI::Option* AddOutputOption(CLI::App& verb, std::string& output);
// --projection P of `render` and `record` (ParseProjection reads it).
void AddProjectionOption(CLI::App& verb, std::string& projection);
// --faces F of `render`, `record` and `bench` (ParseFaces reads it).
void AddFacesOption(CLI::App& verb, std::string& faces);

// The whole of standard input. Throws TFileError.
std::string ReadStandardInput();

// Reads a body from a file, or from standard input when path is "-", in the
// given format or else in the format of the path's extension (model/
// FileFormats.h: ".off" is OFF; standard input is a body file).
std::unique_ptr<TObj> ReadBody(const std::string& path, std::optional<TFileFormat> format = std::nullopt);

// Writes a body to a file (replaced only when complete), or to standard output
// when path is "-", in the given format or else by the path's extension. A
// tubeRadius > 0 writes a 3-D model's wireframe as tubes (model/ModelFile.h);
// with a format that is no model it throws TUsageError (CliTubesNeedModel).
void WriteBody(TObj& body, const std::string& path, std::optional<TFileFormat> format = std::nullopt,
               double tubeRadius = 0);
